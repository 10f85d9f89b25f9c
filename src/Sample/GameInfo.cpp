#include "Sample/GameInfo.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Json.h"
#include "Sample/SampleText.h"
#include "Sdk/Mox.h"

namespace VEXO::Sample {
namespace {

void CopyText(const Json& from, std::string_view key, std::string& to) {
    if (from.Get(key).IsString())
        to = from.Get(key).AsString();
}

} // namespace

std::string KVPMoxGameInfo::ToString() const {
    const Json json{{"guildInfo",
                     {{"guildId", GuildInfo.guildId},
                      {"guildName", GuildInfo.guildName},
                      {"guildProfileImageUrl", GuildInfo.guildProfileImageUrl},
                      {"guildDesc", GuildInfo.guildDesc}}},
                    {"characterInfo",
                     {{"characterId", CharacterInfo.characterId},
                      {"nickname", CharacterInfo.nickname},
                      {"profileImageUrl", CharacterInfo.profileImageUrl},
                      {"level", CharacterInfo.level}}},
                    {"worldId", WorldId},
                    {"presetCommonFieldFilterEnabled", IsPresetCommonFieldFilterEnabled}};
    return IndentedJson(json);
}

KVPMoxGameInfo KVPMoxGameInfo::FromJson(std::string_view jsonRaw) {
    KVPMoxGameInfo info;
    const auto json = Json::TryParse(jsonRaw);
    if (!json || !json->IsObject()) {
        Sdk::ZEAccount::MoxDebugLog(
            "KVPMoxGameInfoSerializableWrapper.JsonToObject exception : not a game-info record");
        return info;
    }
    // A field that the file lacks keeps its default.
    if (const Json& character = json->Get("characterInfo"); character.IsObject()) {
        CopyText(character, "characterId", info.CharacterInfo.characterId);
        CopyText(character, "nickname", info.CharacterInfo.nickname);
        CopyText(character, "profileImageUrl", info.CharacterInfo.profileImageUrl);
        CopyText(character, "level", info.CharacterInfo.level);
    }
    if (const Json& guild = json->Get("guildInfo"); guild.IsObject()) {
        CopyText(guild, "guildId", info.GuildInfo.guildId);
        CopyText(guild, "guildName", info.GuildInfo.guildName);
        CopyText(guild, "guildProfileImageUrl", info.GuildInfo.guildProfileImageUrl);
        CopyText(guild, "guildDesc", info.GuildInfo.guildDesc);
    }
    CopyText(*json, "worldId", info.WorldId);
    info.IsPresetCommonFieldFilterEnabled =
        json->Get("presetCommonFieldFilterEnabled").IsBool() && json->Get("presetCommonFieldFilterEnabled").AsBool();
    return info;
}

std::string KVPMoxGameInfo::NewCharacterId() {
    std::mt19937_64 random(std::random_device{}());
    return "MoxEngine" + std::to_string(GetRandomLongValue(0, 99999999, random));
}

std::int64_t KVPMoxGameInfo::GetRandomLongValue(std::int64_t min, std::int64_t max, std::mt19937_64& random) {
    const auto draw = [&random](std::int32_t low, std::int32_t high) {
        return high <= low ? low : std::uniform_int_distribution<std::int32_t>(low, high - 1)(random);
    };
    const std::int32_t high = draw(static_cast<std::int32_t>(min >> 32), static_cast<std::int32_t>(max >> 32));
    const std::int32_t low = draw(static_cast<std::int32_t>(min), static_cast<std::int32_t>(max));
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32) | static_cast<std::int64_t>(low);
}

KVPMoxGameInfoManager& KVPMoxGameInfoManager::Instance() {
    static KVPMoxGameInfoManager instance;
    return instance;
}

KVPMoxGameInfo& KVPMoxGameInfoManager::moxGameInfo() {
    if (!_moxGameInfo) {
        LoadInfoData();
        SaveInfoData();
    }
    return *_moxGameInfo;
}

std::string KVPMoxGameInfoManager::FilePath() {
    return Paths::PersistentData() + "/" + gameInfoDataFileName;
}

void KVPMoxGameInfoManager::LoadInfoData() {
    _moxGameInfo.emplace();
    Console::Write(LogType::Log, "load default game info");
    if (const auto text = Files::Read(FilePath())) {
        _moxGameInfo = KVPMoxGameInfo::FromJson(*text);
        Console::Write(LogType::Log, "load game info from file : " + *text);
    }
    Console::Write(LogType::Log, "load game info completed");
}

void KVPMoxGameInfoManager::SaveInfoData() {
    const std::string json = moxGameInfo().ToString();
    Console::Write(LogType::Log, "save game info filePath : " + FilePath());
    Console::Write(LogType::Log, "save game info toJsonData : " + json);
    Files::Write(FilePath(), json);
    Console::Write(LogType::Log, "save game info completed");
}

void KVPMoxGameInfoManager::OnApplicationQuit() {
    if (_moxGameInfo)
        SaveInfoData();
}

OrderedMap<std::string, std::string> KVPMoxGameInfoManager::makeBillingInfo() {
    const auto& character = moxGameInfo().CharacterInfo;
    return {{"sample", "mox"}, {"nick_name", character.nickname}, {"character", character.characterId}};
}

std::shared_ptr<KVPAlertDialog> KVPMoxGameInfoManager::createInputDialog(const std::string& type,
                                                                         const std::string& placeHolder,
                                                                         std::function<void()> dismissCallback) {
    const auto& info = moxGameInfo();
    const OrderedMap<std::string, std::string> current{
        {"Character Id", info.CharacterInfo.characterId},
        {"Character Nickname", info.CharacterInfo.nickname},
        {"Character Profile Image Url", info.CharacterInfo.profileImageUrl},
        {"Character Level", info.CharacterInfo.level},
        {"Guild Id", info.GuildInfo.guildId},
        {"Guild Name", info.GuildInfo.guildName},
        {"Guild Desc", info.GuildInfo.guildDesc},
        {"Guild Profile Image Url", info.GuildInfo.guildProfileImageUrl},
        {"World Id", info.WorldId},
    };
    const auto input = std::make_shared<KVPDialogInput>(KVPDialogInput{type, placeHolder, current.ValueOr(type)});
    return KVPAlertDialog::Builder()
        .SetMessage("Please enter " + type)
        .SetInputItems({input})
        .SetPositiveButton("Confirm",
                           [type, input](KVPAlertDialog& shown, const std::string&) {
                               SaveData(type, input->Text);
                               shown.Dismiss();
                               Sdk::Mox::Instance().TrackingEvent("1stCharacterCreate", {{"charid", input->Text},
                                                                                         {"charname", "검사"},
                                                                                         {"gender", "Male"},
                                                                                         {"class", "Ranger"}});
                           })
        .SetNegativeButton("Cancel", [](KVPAlertDialog& shown, const std::string&) { shown.Dismiss(); })
        .SetOnDismissListener([dismissed = std::move(dismissCallback)](KVPAlertDialog&) {
            if (dismissed)
                dismissed();
        })
        .Create();
}

void KVPMoxGameInfoManager::SaveData(const std::string& type, const std::string& inputData) {
    Console::Write(LogType::Log, "SaveData : " + type + " // " + inputData);
    auto& info = Instance().moxGameInfo();
    const auto setUnlessEmpty = [&inputData](std::string& field) {
        if (!inputData.empty())
            field = inputData;
    };
    if (type == "Character Id")
        setUnlessEmpty(info.CharacterInfo.characterId);
    else if (type == "Character Nickname")
        setUnlessEmpty(info.CharacterInfo.nickname);
    else if (type == "Character Profile Image Url")
        info.CharacterInfo.profileImageUrl = inputData;
    else if (type == "Character Level")
        setUnlessEmpty(info.CharacterInfo.level);
    else if (type == "Guild Id")
        setUnlessEmpty(info.GuildInfo.guildId);
    else if (type == "Guild Name")
        setUnlessEmpty(info.GuildInfo.guildName);
    else if (type == "Guild Desc")
        info.GuildInfo.guildDesc = inputData;
    else if (type == "Guild Profile Image Url")
        info.GuildInfo.guildProfileImageUrl = inputData;
    else if (type == "World Id")
        info.WorldId = inputData;
    Instance().SaveInfoData();
}

} // namespace VEXO::Sample
