#pragma once
// The web pages the game's buttons open: settings of the game, kept in this one table, all
// pointing to pages of this project.
#include <string_view>

namespace isles {

enum class LinkPage {
  social,            // the maker's page on a social network (obj_redes 1)
  microblog,         // the maker's microblogging page (obj_redes 2)
  video_channel,     // the maker's video channel (obj_redes 3)
  live_channel,      // the maker's live-streaming channel (obj_redes 4)
  person_microblog,  // a person's microblogging page (obj_redes 5 and 6, obj_spam_zorvan 2)
  person_video,      // the same person's video channel (obj_redes 7)
  person_live,       // the same person's live-streaming channel (obj_redes 8)
  social_second,     // a second social page of the maker (obj_spam_zorvan 1)
  soundtrack,        // a video of the game's soundtrack (obj_soundtracks)
  pack_default,      // the channel that goes with the default look (obj_channels, packs 1..10)
  pack_11,           // the channel that goes with pack 11
  pack_12,           // the channel that goes with pack 12
  store_app,         // a store page of an application (obj_more_games)
  developer_store,   // the developer's page on the app store (the settings button)
};

std::string_view link_address(LinkPage page);

}  // namespace isles
