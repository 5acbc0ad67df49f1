/*
 * Turns a LinkPage into its web address by using the enum value as an index into a constant table.
 * A compile-time check ties the row order to the enum order, so the lookup needs no search. The
 * addresses are string literals, so a returned view stays valid for the whole run.
 */
#include "game/link_pages.h"

#include <array>

namespace isles {

namespace {

struct LinkRow {
  // Read only by the order check; the lookup goes by position.
  LinkPage page;
  std::string_view address;
};

// In LinkPage order (checked below).
constexpr std::array kLinks = {
    LinkRow{LinkPage::social, "https://rhythm-isles.example/social"},
    LinkRow{LinkPage::microblog, "https://rhythm-isles.example/microblog"},
    LinkRow{LinkPage::video_channel, "https://rhythm-isles.example/videos"},
    LinkRow{LinkPage::live_channel, "https://rhythm-isles.example/live"},
    LinkRow{LinkPage::person_microblog, "https://rhythm-isles.example/team/microblog"},
    LinkRow{LinkPage::person_video, "https://rhythm-isles.example/team/videos"},
    LinkRow{LinkPage::person_live, "https://rhythm-isles.example/team/live"},
    LinkRow{LinkPage::social_second, "https://rhythm-isles.example/community"},
    LinkRow{LinkPage::soundtrack, "https://rhythm-isles.example/soundtrack"},
    LinkRow{LinkPage::pack_default, "https://rhythm-isles.example/looks/default"},
    LinkRow{LinkPage::pack_11, "https://rhythm-isles.example/looks/cyan"},
    LinkRow{LinkPage::pack_12, "https://rhythm-isles.example/looks/blue"},
    LinkRow{LinkPage::store_app, "https://rhythm-isles.example/store/app"},
    LinkRow{LinkPage::developer_store, "https://rhythm-isles.example/store/developer"},
};

// Swapping two rows stops the build here. Only existing rows are compared, so a page appended to
// LinkPage needs its row added by hand.
constexpr bool in_enum_order() {
  for (std::size_t i = 0; i < kLinks.size(); ++i)
    if (static_cast<std::size_t>(kLinks[i].page) != i) return false;
  return true;
}
static_assert(in_enum_order(), "the link table follows the LinkPage order");

}  // namespace

std::string_view link_address(LinkPage page) {
  // A negative value wraps to a huge index, so the one comparison below rejects both ends.
  auto i = static_cast<std::size_t>(page);
  return i < kLinks.size() ? kLinks[i].address : std::string_view{};
}

}  // namespace isles
