#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Json/Json.h"
#include "Sample/AlertDialog.h"

#include <random>

namespace VEXO::Sample {

/// The game-side data that many platform calls want: one test record, kept in the data folder.
struct KVPMoxGameInfo {
    struct MoxGuildInfo {
        std::string guildId = "mox_mclient_1";
        std::string guildName = "길드1";
        std::string guildProfileImageUrl;
        std::string guildDesc;
    };
    struct MoxCharacterInfo {
        std::string characterId = NewCharacterId();
        std::string nickname = "목스";
        std::string profileImageUrl;
        std::string level = "1";
    };

    MoxGuildInfo GuildInfo;
    MoxCharacterInfo CharacterInfo;
    std::string WorldId;
    bool IsPresetCommonFieldFilterEnabled = false;

    /// The indented JSON text, as saved and printed.
    std::string ToString() const;
    /// The defaults, with what the text has; the defaults alone when it is not such a record.
    static KVPMoxGameInfo FromJson(std::string_view jsonRaw);

    /// "MoxEngine" and a random number below 99,999,999.
    static std::string NewCharacterId();
    /// A random number from the upper and the lower halves of the bounds, each in its half-open range.
    static std::int64_t GetRandomLongValue(std::int64_t min, std::int64_t max, std::mt19937_64& random);
};

/// The owner of the record: it loads it at first use and saves it after every change.
class KVPMoxGameInfoManager {
public:
    static constexpr const char* gameInfoDataFileName = "MoxGameInfo.json";

    static KVPMoxGameInfoManager& Instance();

    KVPMoxGameInfo& moxGameInfo();
    void LoadInfoData();
    void SaveInfoData();
    /// Saves the record, when one is held, as the app quits: the common-field filter switch changes only in memory and
    /// takes effect at the next start.
    void OnApplicationQuit();
    /// Forgets the record, which the next use loads again.
    void Reset() { _moxGameInfo.reset(); }

    /// "sample", "nick_name" and "character", for a purchase's metadata.
    OrderedMap<std::string, std::string> makeBillingInfo();
    /// A dialog, not yet shown, that edits the field named `type` and then calls `dismissCallback`.
    std::shared_ptr<KVPAlertDialog> createInputDialog(const std::string& type, const std::string& placeHolder,
                                                      std::function<void()> dismissCallback);
    /// Stores one field by its name, and saves.
    static void SaveData(const std::string& type, const std::string& inputData);

    /// True when there is no list or it is empty, which its one caller relies on.
    bool isNotEmptyKakaoInvitableFriends() const { return !KakaoInvitableFriends || KakaoInvitableFriends->empty(); }
    void ResetKakaoInvitableFriends() {
        KakaoInvitableFriends.reset();
        KakaoInvitableFriendsOffset = 0;
    }

    /// The last page of invitable friends fetched, kept for the process only.
    std::optional<std::vector<Json>> KakaoInvitableFriends;
    /// Where the next page starts.
    int KakaoInvitableFriendsOffset = 0;

private:
    static std::string FilePath();

    std::optional<KVPMoxGameInfo> _moxGameInfo;
};

} // namespace VEXO::Sample
