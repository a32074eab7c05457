#pragma once

/// The preferences in which the server's replies leave word for the rest of the game. Moments are
/// ticks (GetLong), and a bundle's version is the server's number plus one.
namespace game::prefs {

inline constexpr const char* UID = "uid";
inline constexpr const char* PARENT_UID = "parent_uid";
inline constexpr const char* ORVANEL_ID = "orvanelId";
inline constexpr const char* FACEBOOK_ID = "facebookId";
inline constexpr const char* USERNAME = "username";
/// Those of the latest rewards that the server has sent, with a comma after each.
inline constexpr const char* RECEIPTS = "receipts";
inline constexpr const char* DAILY_CARDS = "dailyCards";
inline constexpr const char* CARDS_COSTS = "cardsCosts";

inline constexpr const char* DISCOUNT = "Discount";
inline constexpr const char* DISCOUNT_TIME = "DiscountTime";
inline constexpr const char* DISCOUNT_TIME_END = "DiscountTimeEnd";
inline constexpr const char* DISCOUNT_TYPE = "DiscountType";
inline constexpr const char* LAST_DISCOUNT_START_END = "LastDiscountStartEndTS";

inline constexpr const char* EVENT = "EVENT";
inline constexpr const char* EVENT_ID = "EVENT_ID";
inline constexpr const char* EVENT_SERVER_ID = "EVENT_SERVER_ID";
inline constexpr const char* EVENT_NAME = "EVENT_NAME";
inline constexpr const char* EVENT_DESCRIPTION_START = "EVENT_DESCRIPTION_START";
inline constexpr const char* EVENT_DESCRIPTION_END = "EVENT_DESCRIPTION_END";
inline constexpr const char* EVENT_TIME_START = "EVENT_TIME_START";
inline constexpr const char* EVENT_TIME_END = "EVENT_TIME_END";
inline constexpr const char* LAST_EVENT_SERVER_ID = "LAST_EVENT_SERVER_ID";

inline constexpr const char* LAST_WEEKLY_DATA = "LAST_WEEKLY_DATA";
inline constexpr const char* LAST_WEEK_RECEIVED_ALERT_REWARD = "LAST_WEEK_RECEIVED_ALERT_REWARD";
inline constexpr const char* LAST_EVENT_DATA = "LAST_EVENT_DATA_PREF";
inline constexpr const char* LAST_EVENT_RECEIVED_ALERT_REWARD = "LAST_EVENT_RECEIVED_ALERT_REWARD";

inline constexpr const char* ASSET_BUNDLE_VERSION = "ASSET_BUNDLE_VERSION";
inline constexpr const char* NEWS_ASSET_BUNDLE_VERSION = "NEWS_ASSET_BUNDLE_VERSION_PREF";
inline constexpr const char* OFFER_ASSET_BUNDLE_VERSION = "OFFER_ASSET_BUNDLE_VERSION_PREF";
inline constexpr const char* EVENT_ASSET_BUNDLE_VERSION = "EVENT_ASSET_BUNDLE_VERSION_PREF";

}  // namespace game::prefs
