#include "Engine/Base/DateTime.h"
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"

#include <set>

namespace VEXO::Sample {
namespace {

using Menu = std::shared_ptr<KVPMenu>;
using Sdk::KVPJsonResult;
using Sdk::ZESnsType;
namespace ZEAccount = Sdk::ZEAccount;

constexpr const char* FacebookShareLink = "http://fb.sample.invalid/l/sample";
constexpr const char* ShareImage = "http://images.sample.invalid/share.jpg";
constexpr const char* TestIcon = "http://images.sample.invalid/icon.png";

/// A friend-list page's callback: a success moves the list's cursor to the result's `hasNext`.
Sdk::Callback<KVPJsonResult> PagesFriends(const Menu& menu, int& next) {
    return [menu, &next](const KVPJsonResult& result) {
        if (result.IsSuccess())
            next = result.result["hasNext"].IsInteger() ? result.result["hasNext"].AsInt() : 0;
        menu->PrintLog("GetFriends result : " + ResultText(result));
    };
}

bool IsResetCode(int errorCode) {
    return errorCode == 1102 || errorCode == 91207;
}

/// A callback that forgets the invitable friends when `resets` says so, then prints the result.
Sdk::Callback<KVPJsonResult> PrintsAfterReset(const Menu& menu, std::string prefix,
                                              std::function<bool(const KVPJsonResult&)> resets) {
    return [menu, prefix = std::move(prefix), resets = std::move(resets)](const KVPJsonResult& result) {
        if (resets(result))
            KVPMoxGameInfoManager::Instance().ResetKakaoInvitableFriends();
        menu->PrintLog(prefix + ResultText(result));
    };
}

Sdk::Callback<KVPJsonResult> PrintsAfterResetCode(const Menu& menu, std::string prefix) {
    return PrintsAfterReset(menu, std::move(prefix),
                            [](const KVPJsonResult& result) { return IsResetCode(result.errorCode); });
}

/// The four calls every social network's menu starts with: connect, disconnect, the user's info and the friends'
/// first page, each labelled with the network's `name`; the friends' list keeps its cursor in `hasNextForFriends`.
void AddSnsBasics(MenuItems& items, KVPMenu& menu, ZESnsType type, const std::string& name, int& hasNextForFriends) {
    KVPMenu::Add(items, "Connect " + name, Item(menu, [type](const Menu& self) {
                     MoxSdk().SnsConnect(type, Prints(self, "SnsConnect result : "));
                 }));
    KVPMenu::Add(items, "Disconnect " + name, Item(menu, [type](const Menu& self) {
                     MoxSdk().SnsDisconnect(type, Prints(self, "SnsDisconnect result : "));
                 }));
    KVPMenu::Add(items, "Get User Info by " + name, Item(menu, [type](const Menu& self) {
                     MoxSdk().GetSnsUserInfo(type, Prints(self, "GetSnsUserInfo result : "));
                 }));
    KVPMenu::Add(items, "Get " + name + " Friend List", Item(menu, [type, &hasNextForFriends](const Menu& self) {
                     MoxSdk().GetFriends(type, hasNextForFriends, ZEAccount::FRIEND_FILTER_TYPE_FRIENDS,
                                         PagesFriends(self, hasNextForFriends));
                 }));
}

} // namespace

int KVPFacebookMenu::hasNextForFriends = 0;
int KVPTwitterMenu::hasNextForFriends = 0;
int KVPTwitterMenu::hasNextForInviteFriends = 0;

std::vector<std::string> InvitableFriendLabels(const std::vector<Json>& friends) {
    std::vector<std::string> labels;
    std::set<std::string> used;
    for (const Json& friendInfo : friends) {
        // A friend without a nickname goes by the member key, and a label taken already gets a number.
        std::string base = friendInfo["nickname"].ToString();
        if (base.empty())
            base = friendInfo["memberKey"].ToString();
        std::string label = base;
        for (int number = 2; used.contains(label); ++number)
            label = base + " (" + std::to_string(number) + ")";
        used.insert(label);
        labels.push_back(std::move(label));
    }
    return labels;
}

MenuItems KVPSocialMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Get SNS Connection Status", Item(*this, [](const Menu& self) {
            MoxSdk().GetSnsConnectionStatus(Prints(self, "GetSnsConnectionStatus result : "));
        }));
    Add(items, "Get Sns Token List", Item(*this, [](const Menu& self) {
            MoxSdk().GetSnsTokenList(Prints(self, "getSnsTokenListResult result : "));
        }));
    Add(items, "GameCenter", Opens<KVPGameCenterMenu>());
    Add(items, "Facebook", Opens<KVPFacebookMenu>());
    Add(items, "Twitter", Opens<KVPTwitterMenu>());
    Add(items, "Kakao", Opens<KVPKakaoMenu>());
    return items;
}

MenuItems KVPFacebookMenu::CreateMenu() {
    constexpr auto facebook = ZESnsType::ZESnsTypeFaceBook;
    MenuItems items;
    AddSnsBasics(items, *this, facebook, "FB", hasNextForFriends);
    Add(items, "FB Add Permission", Item(*this, [](const Menu& self) {
            MoxSdk().FbAddPermission({"user_friends"}, 0, Prints(self, "FbAddPermission result : "));
        }));
    Add(items, "FB Log Purchase", Item(*this, [](const Menu&) { MoxSdk().FBLogPurchase(2.22, "USD"); }));
    Add(items, "FB Log Event", Item(*this, [](const Menu&) {
            const Sdk::StringMap param{{"mygame_name", "mygame"}};
            MoxSdk().FBLogEvent("fb_mobile_tutorial_completion");
            MoxSdk().FBLogEvent("EVENT2", 202.2);
            MoxSdk().FBLogEvent("EVENT3", std::nullopt, param);
            MoxSdk().FBLogEvent("EVENT4", 202.3, param);
        }));
    Add(items, "FB Activate App", Item(*this, [](const Menu&) { MoxSdk().FBActivateApp(); }));
    Add(items, "FB Fetch Deferred App Link", Item(*this, [](const Menu& self) {
            MoxSdk().FBFetchDeferredAppLink(Prints(self, "FBFetchDeferredAppLink result : "));
        }));
    Add(items, "FB Share", Item(*this, [](const Menu& self) {
            MoxSdk().FBShare("Play Account", "공유합니다", FacebookShareLink, ShareImage,
                             Prints(self, "FBShare result : "));
        }));
    Add(items, "FB Share Image", PrintsNotSupported(*this));
    Add(items, "Set Is Debug Enabled", Item(*this, [](const Menu&) { MoxSdk().FBSetIsDebugEnabled(true); }));
    return items;
}

MenuItems KVPTwitterMenu::CreateMenu() {
    constexpr auto twitter = ZESnsType::ZESnsTypeTwitter;
    MenuItems items;
    AddSnsBasics(items, *this, twitter, "Twitter", hasNextForFriends);
    Add(items, "Get Twitter Friend Invite List", Item(*this, [](const Menu& self) {
            MoxSdk().GetFriends(twitter, hasNextForInviteFriends, ZEAccount::FRIEND_FILTER_TYPE_INVITES,
                                PagesFriends(self, hasNextForInviteFriends));
        }));
    return items;
}

MenuItems KVPGameCenterMenu::CreateMenu() {
    auto& mox = MoxSdk();
    MenuItems items;
    const auto prints = [this](auto call, const char* prefix) {
        return Item(*this, [call, prefix](const Menu& self) { call(Prints(self, prefix)); });
    };
    Add(items, "Connect Game Platform",
        prints([&mox](auto reply) { mox.ConnectGamePlatform(reply); }, "ConnectGamePlatform result : "));
    Add(items, "Disconnect Game Platform",
        prints([&mox](auto reply) { mox.DisconnectGamePlatform(reply); }, "DisconnectGamePlatform result : "));
    Add(items, "[A] Logout Game Platform",
        prints([&mox](auto reply) { mox.LogoutGamePlatform(reply); }, "LogoutGamePlatform result : "));
    Add(items, "Is Enable Game Platform", Item(*this, [&mox](const Menu& self) {
            const Json enabled = mox.IsEnableGamePlatform();
            self->PrintLog(std::string("Is Enable Game Platform : ") + BoolText(enabled.IsBool() && enabled.AsBool()));
        }));
    Add(items, "Show Achievement",
        prints([&mox](auto reply) { mox.ShowAchievement(reply); }, "ShowAchievement result : "));
    Add(items, "Set Steps Achievement",
        Item(*this, [&mox](const Menu&) { mox.SetStepsAchievement("kvp.sample.id06", 100); }));
    Add(items, "Set Steps Achievement Immediate",
        prints([&mox](auto reply) { mox.SetStepsAchievementImmediate("kvp.sample.id04", 1, reply); },
               "SetStepsAchievementImmediate result : "));
    Add(items, "Unlock Achievement", Item(*this, [&mox](const Menu&) { mox.UnlockAchievement("kvp.sample.id02"); }));
    Add(items, "Unlock Achievement Immediate",
        prints([&mox](auto reply) { mox.UnlockAchievementImmediate("kvp.sample.id01", reply); },
               "UnlockAchievementImmediate result : "));
    Add(items, "Increment Achievement",
        Item(*this, [&mox](const Menu&) { mox.IncrementAchievement("kvp.sample.id07", 50); }));
    Add(items, "Increment Achievement Immediate",
        prints([&mox](auto reply) { mox.IncrementAchievementImmediate("kvp.sample.id03", 10, reply); },
               "IncrementAchievementImmediate result : "));
    Add(items, "Load Achievement Data",
        prints([&mox](auto reply) { mox.LoadAchievementData(true, reply); }, "LoadAchievementData result : "));
    Add(items, "Show All Leader Board",
        prints([&mox](auto reply) { mox.ShowAllLeaderBoard(reply); }, "ShowAllLeaderBoard result : "));
    Add(items, "Show Leader Board",
        prints([&mox](auto reply) { mox.ShowLeaderBoard("kvp.sample.id05", reply); }, "ShowLeaderBoard result : "));
    Add(items, "Submit Score", Item(*this, [&mox](const Menu&) { mox.SubmitScore("kvp.sample.id05", 33); }));
    Add(items, "Submit Score Immediate",
        prints([&mox](auto reply) { mox.SubmitScoreImmediate("kvp.sample.id05", 5, reply); },
               "SubmitScoreImmediate result : "));
    Add(items, "Load Current Score",
        prints([&mox](auto reply) { mox.LoadCurrentPlayerLeaderboardScore("kvp.sample.id05", 2, 3, reply); },
               "LoadCurrentPlayerLeaderboardScore result : "));
    Add(items, "[A] Get Player Stats",
        prints([&mox](auto reply) { mox.GetPlayerStats(false, reply); }, "GetPlayerStats result : "));
    return items;
}

// The messenger.

MenuItems KVPKakaoMenu::CreateMenu() {
    auto& mox = MoxSdk();
    auto& store = KVPMoxGameInfoManager::Instance();
    MenuItems items;
    Add(items, "Is Kakao Connection Supported", Item(*this, [&mox](const Menu& self) {
            const Json supported = mox.IsKakaoConnectionSupported();
            self->PrintLog(std::string("isKakaoConnectionSupported : ") +
                           BoolText(supported.IsBool() && supported.AsBool()));
        }));
    Add(items, "Set Kakao Options", LabelThen(*this, [](const Menu& self, const std::string&) {
            std::make_shared<KVPKakaoOptionsMenu>(self)->Show();
        }));
    Add(items, "Get Kakao Options", Item(*this, [](const Menu& self) { self->PrintLog(KakaoOptionsText()); }));
    Add(items, "Connect Kakao",
        Item(*this, [&mox](const Menu& self) { mox.ConnectKakao(Prints(self, "ConnectKakao result : ")); }));
    Add(items, "Connect Kakao With Meta Info", Item(*this, [&mox](const Menu& self) {
            ShowOneFieldDialog(
                "Game Meta Key", "meta key", "input meta key", true, [self, &mox](const std::string& key) {
                    const auto& info = KVPMoxGameInfoManager::Instance().moxGameInfo();
                    const std::string worldId = info.WorldId.empty() ? "default" : info.WorldId;
                    std::optional<Sdk::StringMap> meta;
                    if (!key.empty())
                        meta = Sdk::StringMap{{key, DateTime::Now().ToString("yyyyMMdd-HH:mm:ss")}};
                    mox.ConnectKakao(worldId, info.CharacterInfo.characterId, meta,
                                     Prints(self, "Set MetaInfo result : "), Prints(self, "ConnectKakao result : "));
                });
        }));
    Add(items, "Disconnect Kakao", Item(*this, [&mox](const Menu& self) {
            mox.DisconnectKakao(PrintsAfterReset(
                self, "DisconnectKakao result : ", [](const KVPJsonResult& result) { return result.IsSuccess(); }));
        }));
    Add(items, "Get Kakao Connection Status", Item(*this, [&mox](const Menu& self) {
            mox.GetKakaoConnectionStatus(
                PrintsAfterReset(self, "GetKakaoConnectionStatus result : ", [](const KVPJsonResult& result) {
                    const Json& connected = result.result["isConnected"];
                    return result.IsSuccess() && connected.IsBool() && !connected.AsBool();
                }));
        }));
    Add(items, "Get Kakao User Info", Item(*this, [&mox](const Menu& self) {
            mox.GetKakaoUserInfo(PrintsAfterResetCode(self, "GetKakaoUserInfo result : "));
        }));
    Add(items, "Get Kakao Friend List", Item(*this, [&mox](const Menu& self) {
            mox.GetKakaoFriends(PrintsAfterResetCode(self, "GetKakaoFriends result : "));
        }));
    Add(items, "Get Kakao Invitable Friend List", Item(*this, [&mox, &store](const Menu& self) {
            mox.GetKakaoInvitableFriends(
                store.KakaoInvitableFriendsOffset, 10, [self, &store](const KVPJsonResult& result) {
                    if (result.IsSuccess()) {
                        const Json& friends = result.result["friends"];
                        store.KakaoInvitableFriends = friends.IsArray() ? friends.Items() : std::vector<Json>{};
                        const Json& hasNext = result.result["hasNext"];
                        store.KakaoInvitableFriendsOffset =
                            hasNext.IsBool() && hasNext.AsBool() ? store.KakaoInvitableFriendsOffset + 10 : 0;
                    } else if (IsResetCode(result.errorCode)) {
                        store.ResetKakaoInvitableFriends();
                    }
                    self->PrintLog("GetKakaoInvitableFriends result : " + ResultText(result));
                });
        }));
    Add(items, "Send Kakao Invite Message", Item(*this, [&store](const Menu& self) {
            if (store.isNotEmptyKakaoInvitableFriends())
                return self->PrintLog("No Invitable Friend");
            std::make_shared<KVPKakaoInvitableFriendsMenu>(self)->Show();
        }));
    Add(items, "Show Kakao Message Settings", Item(*this, [&mox](const Menu& self) {
            mox.ShowKakaoMessageSettings(PrintsAfterResetCode(self, "ShowKakaoMessageSettings result : "));
        }));
    Add(items, "Kakao Guild Chat", Opens<KVPKakaoGuildChatMenu>());
    return items;
}

std::string KakaoOptionsText() {
    const Json options = MoxSdk().GetKakaoOptions();
    return options.HasValue() ? options.Dump() : Sdk::KVPKakaoOptions().ToString();
}

MenuItems KVPKakaoOptionsMenu::CreateMenu() {
    // The record read when the menu is built; every item edits it and sends it.
    const auto options = std::make_shared<Sdk::KVPKakaoOptions>();
    const Json read = MoxSdk().GetKakaoOptions();
    const auto readPopup = [](const Json& popup, Sdk::KVPKakaoOptions::KVPKakaoPopupOption& into) {
        if (!popup.IsObject())
            return;
        into.enabled = !popup["enabled"].IsBool() || popup["enabled"].AsBool();
        into.title = popup["title"].ToString();
        into.message = popup["message"].ToString();
    };
    readPopup(read["connectPopup"], options->ConnectPopup);
    readPopup(read["disconnectPopup"], options->DisconnectPopup);
    const auto edits = [this, options](std::function<void(Sdk::KVPKakaoOptions&)> change) {
        return Item(*this, [options, change](const Menu& self) {
            change(*options);
            MoxSdk().SetKakaoOptions(*options);
            self->PrintLog(KakaoOptionsText());
        });
    };
    MenuItems items;
    Add(items, "Toggle Connect Popup",
        edits([](Sdk::KVPKakaoOptions& o) { o.ConnectPopup.enabled = !o.ConnectPopup.enabled; }));
    Add(items, "Set Connect Popup Title / Message", edits([](Sdk::KVPKakaoOptions& o) {
            o.ConnectPopup.title = "Custom Connect Title";
            o.ConnectPopup.message = "Custom Connect Message";
        }));
    Add(items, "Toggle Disonnect Popup",
        edits([](Sdk::KVPKakaoOptions& o) { o.DisconnectPopup.enabled = !o.DisconnectPopup.enabled; }));
    Add(items, "Set Disconnect Popup Title / Message", edits([](Sdk::KVPKakaoOptions& o) {
            o.DisconnectPopup.title = "Custom Disonnect Title";
            o.DisconnectPopup.message = "Custom Disonnect Message";
        }));
    Add(items, "Reset Options", Item(*this, [](const Menu& self) {
            MoxSdk().SetKakaoOptions(Sdk::KVPKakaoOptions());
            self->PrintLog(KakaoOptionsText());
        }));
    return items;
}

MenuItems KVPKakaoInvitableFriendsMenu::CreateMenu() {
    const auto friends = KVPMoxGameInfoManager::Instance().KakaoInvitableFriends.value_or(std::vector<Json>{});
    const auto labels = InvitableFriendLabels(friends);
    MenuItems items;
    for (std::size_t index = 0; index < friends.size(); ++index) {
        const std::string memberKey = friends[index]["memberKey"].ToString();
        const auto templateArgs = std::make_shared<Sdk::StringMap>();
        Add(items, labels[index], Does(*this, [memberKey, templateArgs](const Menu& self, const std::string&) {
                ShowOneFieldDialog("Please enter invite message", "Invite Message", "message", true,
                                   [self, memberKey, templateArgs](const std::string& text) {
                                       templateArgs->insert_or_assign("invite_message", text);
                                       MoxSdk().SendKakaoInviteMessage(
                                           memberKey, "10001", *templateArgs,
                                           Prints(self, "SendKakaoInviteMessage result : "));
                                   });
            }));
    }
    return items;
}

MenuItems KVPKakaoGuildChatMenu::CreateMenu() {
    const auto info = std::make_shared<KVPMoxGameInfo>(KVPMoxGameInfoManager::Instance().moxGameInfo());
    const auto guild = [info](const Menu& self, const char* prefix, auto call) {
        call(*info, PrintsAfterResetCode(self, prefix));
    };
    const auto asks = [](const std::string& inputType, std::function<void(const std::string&)> confirm) {
        ShowOneFieldDialog("Please enter " + inputType, inputType, inputType, true, std::move(confirm));
    };
    MenuItems items;
    Add(items, "Create Kakao Guild Chat", Item(*this, [guild](const Menu& self) {
            guild(self, "CreateKakaoGuildChat result : ", [](const KVPMoxGameInfo& i, auto reply) {
                MoxSdk().CreateKakaoGuildChat(i.WorldId, i.GuildInfo.guildId,
                                              {{"guildName", i.GuildInfo.guildName},
                                               {"nickname", i.CharacterInfo.nickname},
                                               {"guildImageUrl", i.GuildInfo.guildProfileImageUrl},
                                               {"guildDesc", i.GuildInfo.guildDesc},
                                               {"profileImageUrl", i.CharacterInfo.profileImageUrl}},
                                              reply);
            });
        }));
    const auto profile = [](const KVPMoxGameInfo& i) {
        return Json{{"nickname", i.CharacterInfo.nickname}, {"profileImageUrl", i.CharacterInfo.profileImageUrl}};
    };
    Add(items, "Join Kakao Guild Chat", Item(*this, [guild, profile](const Menu& self) {
            guild(self, "JoinKakaoGuildChat result : ", [profile](const KVPMoxGameInfo& i, auto reply) {
                MoxSdk().JoinKakaoGuildChat(i.WorldId, i.GuildInfo.guildId, profile(i), reply);
            });
        }));
    Add(items, "Leave Kakao Guild Chat", Item(*this, [guild](const Menu& self) {
            guild(self, "LeaveKakaoGuildChat result : ", [](const KVPMoxGameInfo& i, auto reply) {
                MoxSdk().LeaveKakaoGuildChat(i.WorldId, i.GuildInfo.guildId, reply);
            });
        }));
    Add(items, "Delete Kakao Guild Chat", Item(*this, [guild](const Menu& self) {
            guild(self, "DeleteKakaoGuildChat result : ", [](const KVPMoxGameInfo& i, auto reply) {
                MoxSdk().DeleteKakaoGuildChat(i.WorldId, i.GuildInfo.guildId, reply);
            });
        }));
    Add(items, "Update Kakao Guild Chat", Item(*this, [guild, profile](const Menu& self) {
            guild(self, "UpdateKakaoGuildChat result : ", [profile](const KVPMoxGameInfo& i, auto reply) {
                MoxSdk().UpdateKakaoGuildChatProfile(i.WorldId, i.GuildInfo.guildId, profile(i), reply);
            });
        }));
    Add(items, "Send Kakao GuildChat Feed Message", Item(*this, [guild, asks](const Menu& self) {
            asks("message", [self, guild](const std::string& message) {
                if (message.empty())
                    return self->PrintLog("Invalid Message");
                guild(self, "SendKakaoGuildChatFeedMessage result : ", [message](const KVPMoxGameInfo& i, auto reply) {
                    MoxSdk().SendKakaoGuildChatFeedMessage(i.WorldId, i.GuildInfo.guildId, message, TestIcon, reply);
                });
            });
        }));
    Add(items, "Send Kakao GuildChat Template Message", Item(*this, [guild, asks](const Menu& self) {
            asks("templateMessage", [self, guild](const std::string& message) {
                guild(self,
                      "SendKakaoGuildChatTemplateMessage result : ", [message](const KVPMoxGameInfo& i, auto reply) {
                          MoxSdk().SendKakaoGuildChatTemplateMessage(i.WorldId, i.GuildInfo.guildId, "10002",
                                                                     {{"message", message}}, reply);
                      });
            });
        }));
    Add(items, "Remove Kakao Guild Chat User", Item(*this, [guild, asks](const Menu& self) {
            asks("input qzsn", [self, guild](const std::string& qzsn) {
                if (qzsn.empty())
                    return self->PrintLog("Invalid qzsn");
                guild(self, "RemoveKakaoGuildChatUser result : ", [qzsn](const KVPMoxGameInfo& i, auto reply) {
                    MoxSdk().RemoveKakaoGuildChatUser(i.WorldId, i.GuildInfo.guildId, qzsn, reply);
                });
            });
        }));
    Add(items, "Open KakaoTalk Chatting Tab", Item(*this, [](const Menu& self) {
            MoxSdk().OpenKakaoTalkChattingTab(
                PrintsAfterReset(self, "OpenKakaoTalkChattingTab result : ", [](const KVPJsonResult& result) {
                    return result.errorCode == 91207;
                }));
        }));
    return items;
}

} // namespace VEXO::Sample
