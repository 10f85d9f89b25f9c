#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPLocalPushMenu>;
using Sdk::ZENotificationData;
using Sdk::ZENotificationTime;
namespace ZEAccount = Sdk::ZEAccount;

constexpr const char* TimePattern = "yyyyMMdd-HH:mm:ss";
// The first two are not valid JSON: their inner object is not escaped. They are sent as they are.
constexpr const char* MetaOn = R"({"push_type":"type_on", "Base":"{"ResearchType":"Ice","ResearchLevel":2}}"})";
constexpr const char* MetaAfter = R"({"push_type":"type_after", "Base":"{"ResearchType":"Ice","ResearchLevel":2}}"})";
constexpr const char* EmojiMeta = R"({"push_type":"😍로컬 푸시😥"})";
constexpr const char* EmojiListMeta = R"({"push_type":"😍로컬 푸시 리스트😥"})";

ZENotificationTime Seconds(int sec) {
    return {.sec = sec};
}

ZENotificationData Notification(int id, std::string message, std::string meta, ZENotificationTime time, int pushType,
                                int badgeNumber, std::string groupId = {}) {
    ZENotificationData data;
    data.notificationID = id;
    data.message = std::string_view(message);
    data.meta = std::string_view(meta);
    data.time = time;
    data.pushType = pushType;
    data.badgeNumber = badgeNumber;
    data.groupID = std::move(groupId);
    return data;
}

} // namespace

KVPLocalPushMenu::KVPLocalPushMenu(std::shared_ptr<KVPMenu> prevMenu, std::function<DateTime()> now)
    : KVPMenu(std::move(prevMenu)), _now(now ? std::move(now) : [] { return DateTime::Now(); }) {}

std::string KVPLocalPushMenu::DefaultLocalPushMessage(int notificationID, int pushType, const DateTime& dateTime) {
    static constexpr const char* names[] = {"On", "After", "Now"};
    const std::string name = pushType >= 0 && pushType < 3 ? names[pushType] : std::to_string(pushType);
    return fmt::format("{}({}){} - ZEB Local Push Test for Engine!!", notificationID, name,
                       dateTime.ToString(TimePattern));
}

DateTime KVPLocalPushMenu::GetDateTime(int pushType, const ZENotificationTime& time) const {
    if (pushType == ZEAccount::LOCAL_PUSH_TYPE_ON)
        return DateTime(time.year, time.month, time.day, time.hour, time.minute, time.sec);
    if (pushType == ZEAccount::LOCAL_PUSH_TYPE_AFTER)
        return _now()
            .AddYears(time.year)
            .AddMonths(time.month)
            .AddDays(time.day)
            .AddHours(time.hour)
            .AddMinutes(time.minute)
            .AddSeconds(time.sec);
    return _now();
}

ZENotificationTime KVPLocalPushMenu::GetNotificationTimeFromDateTime(const DateTime& dateTime) {
    return {dateTime.Year(), dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second()};
}

MenuItems KVPLocalPushMenu::CreateMenu() {
    constexpr int on = ZEAccount::LOCAL_PUSH_TYPE_ON, after = ZEAccount::LOCAL_PUSH_TYPE_AFTER,
                  now = ZEAccount::LOCAL_PUSH_TYPE_NOW;
    // Prints the label and the stamp, then runs the action.
    const auto stamped = [this](std::string stamp, auto action) {
        return Does<KVPLocalPushMenu>(*this,
                                      [stamp = std::move(stamp), action](const Menu& self, const std::string& label) {
                                          self->PrintLog(label);
                                          self->PrintLog(stamp + self->_now().ToString(TimePattern));
                                          action(self);
                                      });
    };
    const auto message = [](const Menu& self, int id, int type, const ZENotificationTime& time) {
        return DefaultLocalPushMessage(id, type, self->GetDateTime(type, time));
    };
    const auto reserve = [](const Menu& self, const ZENotificationData& data) {
        MoxSdk().DispatchLocalPush(data);
        self->PrintLog("reserve : " + data.message.Decoded());
    };
    const auto minutesFromNow = [](const Menu& self, int minutes) {
        return GetNotificationTimeFromDateTime(self->_now().AddMinutes(minutes));
    };
    struct Planned {
        int id;
        int type;
        ZENotificationTime time;
        const char* meta;
    };
    const auto threePlanned = [minutesFromNow](const Menu& self) {
        return std::vector<Planned>{{100, on, {2014, 9, 23, 10, 5, 20}, MetaOn},
                                    {101, after, Seconds(30), MetaAfter},
                                    {102, on, minutesFromNow(self, 1), MetaOn}};
    };

    MenuItems items;
    Add(items, "Reserve Local Push", stamped("Reserve Local Push Success : ", [=](const Menu& self) {
            for (const Planned& plan : threePlanned(self))
                reserve(self, Notification(plan.id, message(self, plan.id, plan.type, plan.time), plan.meta, plan.time,
                                           plan.type, 0, "group"));
        }));
    Add(items, "Reserve Local Push with Title",
        stamped("Reserve Local Push with title Success : ", [=](const Menu& self) {
            for (const Planned& plan : threePlanned(self)) {
                ZENotificationData data = Notification(plan.id, message(self, plan.id, plan.type, plan.time), plan.meta,
                                                       plan.time, plan.type, 0, "group");
                data.title = std::string_view(fmt::format("{}. Mox Local push test with title", plan.id - 99));
                reserve(self, data);
            }
        }));
    Add(items, "Reserve Local Push with Group Code 1",
        stamped("Reserve Local Push with GroupCode 1 Success : ", [=](const Menu& self) {
            for (int id = 110; id <= 114; ++id) {
                const auto time = Seconds(30 * (id - 109));
                reserve(self, Notification(id, message(self, id, after, time), "", time, after, 0, "group1"));
            }
        }));
    Add(items, "Reserve Local Push with Group Code 2",
        stamped("Reserve Local Push with GroupCode 2 Success : ", [=](const Menu& self) {
            for (int id = 120; id <= 124; ++id) {
                const auto time = minutesFromNow(self, id - 119);
                reserve(self, Notification(id, message(self, id, on, time), "", time, on, 0, "group2"));
            }
        }));
    Add(items, "Reserve Local Push Now", stamped("Reserve Local Push Now Success : ", [=](const Menu& self) {
            const ZENotificationTime time{.minute = 1};
            // The type is "Now", but the message shows the minute from now that the record holds.
            reserve(self, Notification(130, DefaultLocalPushMessage(130, now, self->GetDateTime(after, time)), "", time,
                                       now, 0));
        }));
    Add(items, "Reserve Emoji Local Push", stamped("Reserve Emoji Local Push Success : ", [](const Menu& self) {
            MoxSdk().DispatchLocalPush(
                Notification(150, "💗💖🔎🎁🎆🎉🎇🎊😍💌💟💕😥💨💤💢💦", EmojiMeta, Seconds(30), after, 0));
            self->PrintLog("reserved emoji local push : ~");
        }));
    Add(items, "Reserve Emoji Local Push List",
        stamped("Reserve Emoji Local Push List Success : ", [](const Menu& self) {
            const char* messages[] = {
                "试着制作新服装吧💗一起来试试吧！", "하트가 가득 찼어요~ 💗 멋진 스타일을 뽐내보세요!",
                "지금 접속해서 🎁💖 선물을 체크하세요!", "쉿 💖 특별 할인을 확인해 보세요! 🔎 주변에 아무도 없죠?!"};
            std::vector<ZENotificationData> list;
            for (int index = 0; index < 4; ++index)
                list.push_back(
                    Notification(151 + index, messages[index], EmojiListMeta, Seconds(10 * (index + 1)), after, 0));
            MoxSdk().DispatchLocalPush(list);
            self->PrintLog("reserved emoji local push list : ~");
        }));
    Add(items, "Cancel Local Push", stamped("LocalPush Cancel Success : ", [](const Menu& self) {
            for (const int id : {101, 111, 112, 121, 122}) {
                MoxSdk().cancelLocalPush(id);
                self->PrintLog("cancel : " + std::to_string(id));
            }
        }));
    Add(items, "Cancel All Local Push",
        stamped("LocalPush CancelAll Success : ", [](const Menu&) { MoxSdk().cancelAllLocalPush(); }));
    Add(items, "Reserve Many Local Push", stamped("Reserve Many Local Push Success : ", [=](const Menu& self) {
            std::vector<ZENotificationData> list;
            for (int id = 120; id <= 183; ++id) {
                const auto time = Seconds(10 * (id - 119));
                list.push_back(Notification(id, message(self, id, after, time), "", time, after, 0, "group1"));
            }
            MoxSdk().DispatchLocalPush(list);
            self->PrintLog("reserve many local push : ~");
        }));
    Add(items, "Cancel Many Local Push", stamped("LocalPush Cancel Success : ", [](const Menu& self) {
            std::vector<int> ids;
            Json listed = Json::Array{};
            for (int id = 120; id <= 183; ++id) {
                ids.push_back(id);
                listed.Append(id);
            }
            MoxSdk().cancelLocalPush(ids);
            self->PrintLog("cancel many~ : " + listed.Dump());
        }));
    for (const char* label : {"[I] Reserve Local Push with Badge", "[I] Keep Badge", "[I] Clear Badge"})
        Add(items, label, PrintsNotSupported(*this));
    return items;
}

} // namespace VEXO::Sample
