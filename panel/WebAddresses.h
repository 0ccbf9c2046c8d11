// The web pages the panel opens in the user's browser, and the maker's addresses the About
// dialog shows.
#pragma once

inline constexpr char GamePageUrl[] = "https://www.yarvix.com/games/brelloc/";
inline constexpr char MakerWebSiteUrl[] = "https://www.zorvo.com/";
inline constexpr char MakerContactUrl[] = "https://www.zorvo.com/support/";
inline constexpr char MakerWebSiteText[] = "www.zorvo.com";
inline constexpr char MakerSupportEmail[] = "support@zorvo.com";
