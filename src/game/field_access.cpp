/*
 * Finds a number field by name by having the instance show its fields to a visitor, which either
 * keeps the matching value as a double or assigns a new one.
 */
#include "game/field_access.h"

#include "platform/fields.h"
#include "platform/instance.h"

namespace isles {

namespace {

class NumberReader final : public FieldVisitor {
 public:
  explicit NumberReader(std::string_view name) : name_(name) {}
  bool found = false;
  double value = 0;
  void field(std::string_view name, double& v) override { take(name, v); }
  void field(std::string_view name, int& v) override { take(name, v); }
  void field(std::string_view name, bool& v) override { take(name, v ? 1.0 : 0.0); }
  void field(std::string_view, std::string&) override {}

 private:
  void take(std::string_view name, double v) {
    // The first match wins, and text fields never reach this test, so a name held only by a text
    // field gives the fallback.
    if (found || name != name_) return;
    found = true;
    value = v;
  }
  std::string_view name_;
};

}  // namespace

double read_number(Instance& inst, std::string_view name, double fallback) {
  NumberReader reader(name);
  inst.fields(reader);
  return reader.found ? reader.value : fallback;
}

bool write_number(Instance& inst, std::string_view name, double value) {
  const Value v = value;
  FieldAssigner writer(name, v);
  inst.fields(writer);
  return writer.found();
}

}  // namespace isles
