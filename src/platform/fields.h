#pragma once
// Named access to the fields of an instance or of the shared state: rooms assign values by
// name, the runner's --set and the trace read them, snapshots need nothing of it.
#include <string>
#include <string_view>
#include <variant>

namespace isles {

using Value = std::variant<double, std::string>;

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, double& v) = 0;
  virtual void field(std::string_view name, int& v) = 0;
  virtual void field(std::string_view name, bool& v) = 0;
  virtual void field(std::string_view name, std::string& v) = 0;
  // Arrays are visited element by element as "name[i]".
  template <class T, std::size_t N>
  void array(std::string_view name, T (&a)[N], std::size_t first = 0);
};

// Writes one value into the field called `name`; reports whether such a field exists.
class FieldAssigner final : public FieldVisitor {
 public:
  FieldAssigner(std::string_view name, const Value& value) : name_(name), value_(value) {}
  bool found() const { return found_; }
  void field(std::string_view name, double& v) override;
  void field(std::string_view name, int& v) override;
  void field(std::string_view name, bool& v) override;
  void field(std::string_view name, std::string& v) override;

 private:
  std::string_view name_;
  const Value& value_;
  bool found_ = false;
};

double value_as_real(const Value& v);
std::string value_as_text(const Value& v);

}  // namespace isles

#include <array>
namespace isles {
template <class T, std::size_t N>
void FieldVisitor::array(std::string_view name, T (&a)[N], std::size_t first) {
  for (std::size_t i = first; i < N; ++i) {
    std::string n(name);
    n += '[';
    n += std::to_string(i);
    n += ']';
    field(n, a[i]);
  }
}
}  // namespace isles
