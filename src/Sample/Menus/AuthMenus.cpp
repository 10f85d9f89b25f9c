#include "Engine/Base/Console.h"
#include "Sample/GameInfo.h"
#include "Sample/HttpHelpers.h"
#include "Sample/Menus/MenuHelpers.h"
#include "Sample/Menus/SectionMenus.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleText.h"
#include "Sdk/Mox.h"

namespace VEXO::Sample {
namespace {

void ResetFriendsOnSuccess(const Sdk::KVPJsonResult& result) {
    if (result.IsSuccess())
        KVPMoxGameInfoManager::Instance().ResetKakaoInvitableFriends();
}

} // namespace

MenuItems KVPAuthMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Login", Opens<KVPLoginMenu>());
    Add(items, "Authenticate Otp", Bind(&KVPAuthMenu::AuthenticateOtp));
    Add(items, "Guest Data Backup", Opens<KVPGuestDataBackupMenu>());
    Add(items, "Login by Last KalvorSN", Bind(&KVPAuthMenu::LoginByLastKalvorSN));
    Add(items, "Get Kalvor SN by NaverChannel", Bind(&KVPAuthMenu::GetKalvorSNByNaverChannel));
    Add(items, "Get Kalvor SN Web", Bind(&KVPAuthMenu::GetKalvorSNWeb));
    Add(items, "Get Kalvor SN Native", Bind(&KVPAuthMenu::GetKalvorSNNative));
    Add(items, "Get Kalvor SN Native (Title, Description)", Bind(&KVPAuthMenu::GetKalvorSNNativeWithTitle));
    Add(items, "Show Account Settings", Bind(&KVPAuthMenu::ShowAccountSettings));
    Add(items, "Show Account Menu", Bind(&KVPAuthMenu::ShowAccountMenu));
    Add(items, "Get User Info", Opens<KVPGetUserInfoMenu>());
    Add(items, "Logout", Bind(&KVPAuthMenu::Logout));
    Add(items, "SignOut", Bind(&KVPAuthMenu::SignOut));
    Add(items, "Unregister", Bind(&KVPAuthMenu::Unregister));
    Add(items, "Social", Opens<KVPSocialMenu>());
    Add(items, "Unregister Kalvor Membership", Bind(&KVPAuthMenu::UnregisterKalvorMembership));
    Add(items, "Verify Real Name For Kalvor Membership", Bind(&KVPAuthMenu::VerifyRealName));
    Add(items, "Region", Opens<KVPRegionMenu>());
    Add(items, "Game Meta", Opens<KVPGameMetaInfoMenu>());
    Add(items, "Trusted Device", Opens<KVPTrustedDeviceMenu>());
    return items;
}

void KVPAuthMenu::AuthenticateOtp(const std::string&) {
    MoxSdk().AuthenticateOtp(Prints<Sdk::KVPMoxResult>(Self<KVPMenu>(), "Authenticate Otp result : "));
}

void KVPAuthMenu::LoginByLastKalvorSN(const std::string& label) {
    PrintLog(label);
    MoxSdk().LoginByLastKalvorSN([self = Self<KVPMenu>()](const Sdk::KVPMoxLoginResult& result) {
        KVPLoginMenu::OnLoginResult(result, [self](const std::string& line) { self->PrintLog(line); });
    });
}

void KVPAuthMenu::GetKalvorSNByNaverChannel(const std::string& label) {
    PrintLog(label);
    MoxSdk().GetKalvorSNByNaverChannel(
        Prints<Sdk::KVPJsonResult>(Self<KVPMenu>(), "Get Kalvor SN by NaverChannel result: "));
}

void KVPAuthMenu::GetKalvorSNWeb(const std::string& label) {
    PrintLog(label);
    MoxSdk().GetKalvorSN(Prints<Sdk::KVPMoxKalvorSNResult>(Self<KVPMenu>(), "Get Kalvor SN Web result : "));
}

void KVPAuthMenu::GetKalvorSNNative(const std::string& label) {
    PrintLog(label);
    MoxSdk().GetKalvorSN(true, Prints<Sdk::KVPMoxKalvorSNResult>(Self<KVPMenu>(), "Get Kalvor SN Native result : "));
}

void KVPAuthMenu::GetKalvorSNNativeWithTitle(const std::string& label) {
    PrintLog(label);
    MoxSdk().GetKalvorSN(
        "Get Kalvor SN", "조회 방법을 선택하세요.", true,
        Prints<Sdk::KVPMoxKalvorSNResult>(Self<KVPMenu>(), "Get Kalvor SN Native (Title, Description) result : "));
}

void KVPAuthMenu::ShowAccountSettings(const std::string& label) {
    PrintLog(label);
    MoxSdk().ShowAccountSettings(Prints<Sdk::KVPJsonResult>(Self<KVPMenu>(), "ShowAccountSettings result : "));
}

void KVPAuthMenu::ShowAccountMenu(const std::string& label) {
    PrintLog(label);
    const auto self = Self<KVPMenu>();
    MoxSdk().ShowAccountMenu(Prints<Sdk::KVPJsonResult>(self, "ShowAccountMenu result : ", [self](const auto& result) {
        constexpr int Global = 5;
        constexpr int Link = 1;
        if (result.IsSuccess() && (MoxSdk().GetAuthenticationEnvironment().ToString() != std::to_string(Global) ||
                                   result.result["loginResultType"].ToString() == std::to_string(Link)))
            MoxSdk().GetUserInfo(Prints<Sdk::KVPMoxUserInfoResult>(self, "GetUserInfo result : "));
    }));
}

void KVPAuthMenu::Logout(const std::string& label) {
    PrintLog(label);
    MoxSdk().Logout(Prints<Sdk::KVPJsonResult>(Self<KVPMenu>(), "Logout result : ", ResetFriendsOnSuccess));
}

void KVPAuthMenu::SignOut(const std::string& label) {
    PrintLog(label);
    MoxSdk().SignOut(Prints<Sdk::KVPMoxSignOutResult>(Self<KVPMenu>(), "SignOut result : ", [](const auto& result) {
        if (result.IsSuccess())
            KVPMoxGameInfoManager::Instance().ResetKakaoInvitableFriends();
    }));
}

void KVPAuthMenu::Unregister(const std::string& label) {
    PrintLog(label);
    MoxSdk().UnregisterService(
        Prints<Sdk::KVPJsonResult>(Self<KVPMenu>(), "UnregisterService result : ", ResetFriendsOnSuccess));
}

void KVPAuthMenu::UnregisterKalvorMembership(const std::string& label) {
    const Json canDelete = MoxSdk().CanDeleteAccount();
    PrintLog(std::string("Can Delete Account : ") + BoolText(canDelete.IsBool() && canDelete.AsBool()));
    PrintLog(label);
    MoxSdk().UnregisterKalvorMembership(
        Prints<Sdk::KVPJsonResult>(Self<KVPMenu>(), "UnregisterKalvorMembership result : ", ResetFriendsOnSuccess));
}

void KVPAuthMenu::VerifyRealName(const std::string& label) {
    PrintLog(label);
    MoxSdk().VerifyRealNameForKalvorMembership(
        Prints<Sdk::KVPJsonResult>(Self<KVPMenu>(), "Verify Real Name For Kalvor Membership result : "));
}

MenuItems KVPLoginMenu::CreateMenu() {
    MenuItems items;
    Add(items, "Show Login UI", Bind(&KVPLoginMenu::ShowLoginUI));
    Add(items, "Login by Type", Opens<KVPLoginByTypeMenu>());
    return items;
}

void KVPLoginMenu::ShowLoginUI(const std::string& label) {
    PrintLog(label);
    MoxSdk().Login([self = Self<KVPMenu>()](const Sdk::KVPMoxLoginResult& result) {
        OnLoginResult(result, [self](const std::string& line) { self->PrintLog(line); });
    });
}

void KVPLoginMenu::OnLoginResult(const Sdk::KVPMoxLoginResult& loginResult, const PrintHandler& outLog) {
    if (loginResult.IsSuccess())
        GetUserInfo(outLog);
    KVPMoxMainThread::Execute([outLog, line = "Login result : " + ResultText(loginResult)] {
        if (outLog)
            outLog(line);
    });
}

void KVPLoginMenu::GetUserInfo(const PrintHandler& outLog) {
    MoxSdk().GetUserInfo([outLog](const Sdk::KVPMoxUserInfoResult& result) {
        if (result.errorCode != -9 && !result.IsSuccess()) {
            MoxSdk().IsAuthCrashError(result.errorCode);
        } else if (result.IsSuccess()) {
            MoxSdk().PushInit(
                [outLog](const Json& push) {
                    KVPMoxMainThread::Execute(
                        [outLog, push] { outLog("PushInit pushReceiveResult : " + IndentedJson(push)); });
                },
                [](const Sdk::KVPMoxPushInitializeResult& pushResult) {
                    Console::Write(LogType::Log,
                                   "PushInit Result (GetUserInfo) : " + MaskSecrets(pushResult.resultJson().Dump()));
                });
            KVPMoxMainThread::StartRoutine([&result, outLog] {
                return SampleGameServer::SampleValidateZEToken(TextOf(MoxSdk().GetServiceId()), result.result.guid,
                                                               result.result.qzToken, true, outLog);
            }).Forget();
        }
        outLog("Get User Info result : " + ResultText(result));
    });
}

MenuItems KVPLoginByTypeMenu::CreateMenu() {
    static constexpr std::pair<const char*, int> types[] = {
        {"KalvorCom", 1},  {"Kalvor Global", 107},  {"Kalvor Japan", 9}, {"GameCenter", 9998},
        {"PlayPark", 0},   {"PeltoId", 0},          {"Naver", 104},      {"Twitter", 102},
        {"Email", 4},      {"Naver Channeling", 3}, {"Kakao", 0},        {"Google", 103},
        {"Facebook", 101}, {"VKontakte", 9004},     {"Apple", 110},      {"Guest", 9999},
    };
    MenuItems items;
    for (const auto& [label, type] : types) {
        Add(items, label, [weak = weak_from_this(), type](const std::string& clicked) {
            const auto self = std::static_pointer_cast<KVPLoginByTypeMenu>(weak.lock());
            if (!self)
                return;
            self->PrintLog(clicked);
            if (type == 0)
                self->NotSupported();
            else
                self->LoginByType(type);
        });
    }
    return items;
}

PrintHandler KVPLoginByTypeMenu::Printer() {
    return [self = Self<KVPMenu>()](const std::string& line) { self->PrintLog(line); };
}

void KVPLoginByTypeMenu::LoginByType(int loginType) {
    MoxSdk().Login(static_cast<Sdk::ZELoginType>(loginType),
                   [self = Self<KVPLoginByTypeMenu>()](const Sdk::KVPMoxLoginResult& result) {
                       self->OnLoginByTypeResult(result);
                   });
}

void KVPLoginByTypeMenu::OnLoginByTypeResult(const Sdk::KVPMoxLoginResult& result) {
    const auto followUp = [this](const std::string& prefix) {
        return [printer = Printer(), prefix](const Sdk::KVPJsonResult& answer) {
            if (answer.IsSuccess())
                KVPLoginMenu::GetUserInfo(printer);
            printer(prefix + ResultText(answer));
        };
    };
    switch (result.errorCode) {
    case 0:
        KVPLoginMenu::GetUserInfo(Printer());
        break;
    case 1202:
        MoxSdk().ResolveAlreadyLoginedUser(followUp("ResolveAlreadyLoginUser result : "));
        break;
    case 1205:
        MoxSdk().ReactivateAccount(followUp("ReactivateAccount result : "));
        break;
    case 1301:
        MoxSdk().RecoverUser(followUp("RecoverUser result : "));
        break;
    case 2012:
        MoxSdk().VerifyRealNameForKalvorMembership(followUp("VerifyRealNameForKalvorMembership result : "));
        break;
    default:
        break;
    }
    PrintLog("LoginByType result : " + ResultText(result));
}

} // namespace VEXO::Sample
