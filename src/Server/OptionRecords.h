/*
 * Declares the option records in two shapes: a request that changes one switch, and the records
 * that hold an account's options in full or in part. SaveOptionRequest uses optionals so that an
 * untouched switch can be left out, while the records for reading use plain strings.
 * ClientOptionSparse covers two categories and ClientOption covers all of them, and both share one
 * personal info type through an alias. Option values are kept as text with few exceptions, so
 * turning them into flags or numbers is up to the code that uses them.
 */
#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Server {

/// Saves one switch, as the text "true" or "false".
struct SaveOptionRequest {
    struct CategoryMobile {
        // Empty means the switch is not being changed, which differs from holding "false". A bare
        // test of the optional passes for "false" too, so compare the text inside.
        std::optional<std::string> PushForTrade;
        std::optional<std::string> PushForMatch;
        static const Schema& Keys();
    };

    struct CategoryPersonalInfo {
        std::optional<std::string> PersonalInfoLeaderboard;
        std::optional<std::string> PersonalInfoUser;
        static const Schema& Keys();
    };

    // The static functions below set exactly one of these two wrappers, so code that reads a
    // request must expect the other to be unset.
    Ref<CategoryMobile> CategoryMobileWrapper;
    Ref<CategoryPersonalInfo> CategoryPersonalInfoWrapper;

    // The four builders are static because each makes a whole request from nothing; none of them
    // changes an existing one.
    static SaveOptionRequest SavePushForTradeRequest(std::string value);
    static SaveOptionRequest SavePushForMatchRequest(std::string value);
    static SaveOptionRequest SaveInfoLeaderboard(std::string value);
    static SaveOptionRequest SaveInfoUser(std::string value);
    static const Schema& Keys();
};

struct ClientOptionSparse_Categorymobile {
    // Compare with "true" rather than testing for a non-empty string, since "false" is not empty
    // either. The default is an empty string, which is neither of the two words.
    std::string Pushfortrade;
    std::string Pushformatch;
    static const Schema& Keys();
};

// Also serves as the personal info category of ClientOption through the alias below, so a field
// added here appears in both records.
struct ClientOptionSparse_Categorypersonalinfo {
    std::string Subpersonalinfouser;
    std::string Subpersonalinfoleaderboard;
    static const Schema& Keys();
};
using ClientOption_Categorypersonalinfo = ClientOptionSparse_Categorypersonalinfo;

/// The switches that come with the account, each "true" or "false".
struct ClientOptionSparse {
    Ref<ClientOptionSparse_Categorymobile> Categorymobile;
    Ref<ClientOptionSparse_Categorypersonalinfo> Categorypersonalinfo;
    static const Schema& Keys();
};

struct ClientOption_Categoryassistance {
    std::string Subaiautoshootdir;
    std::string Subaiautocross;
    std::string Subaianalogsprint;
    std::string Subaiautodefending;
    std::string Subaitype;
    std::string Subaiautoswitch;
    std::string Subaiautowayswitch;
    std::string Subaiautothrough;
    std::string Subaiautolobpass;
    std::string Subaiautopass;
    std::string Subaiautopasspow;
    std::string Subaiautosave;
    std::string Subaikbdefence;
    std::string Subaikickmodifiertype;
    std::string Subailockpassreceiver;
    std::string Subaitriggerrun;
    std::string Subaitriggerrunpassandmove;
    // Text like its neighbours, so a caller that needs a number has to parse it and deal with an
    // empty string.
    std::string Subaitriggerrunpassandmovetime;
    std::string Subaitriggerruntime;
    static const Schema& Keys();
};

struct ClientOption_Categorycontroller {
    std::string Subctrlcontroller;
    std::string Subctrlkeysetgroup;
    std::string Subctrldefendtype;
    std::string Subctrlkeysetattgroup;
    std::string Subctrlkeysetdefgroup;
    std::string Subctrlkeysetbtngroup;
    std::string Subctrlkeytacticattgroup;
    std::string Subctrlkeytacticdefgroup;
    std::string Subctrlkeytacticbtngroup;
    std::string Subctrljoyattbasic;
    std::string Subctrljoydefbasic;
    std::string Subctrljoyatttactic;
    std::string Subctrljoydeftactic;
    // From here on, six members repeat the six from Subctrlkeysetattgroup to
    // Subctrlkeytacticbtngroup in the same order with "wasd" added. An entry added to one set
    // probably needs its twin in the other.
    std::string Subctrlkeysetattgroupwasd;
    std::string Subctrlkeysetdefgroupwasd;
    std::string Subctrlkeysetbtngroupwasd;
    std::string Subctrlkeytacticattgroupwasd;
    std::string Subctrlkeytacticdefgroupwasd;
    std::string Subctrlkeytacticbtngroupwasd;
    std::string Subctrlhardtackle;
    std::string Subctrlknockon;
    static const Schema& Keys();
};

struct ClientOption_Categorybeplay {
    std::string Subbeshowcrowd;
    std::string Subbeteamplay;
    std::string Subbesoloplay;
    std::string Subbeshowhud;
    // Trainer settings come in pairs, one for the keyboard and one for the gamepad, so code that
    // changes one has to pick the right device.
    std::string SubbetrainerlevelKeyboard;
    std::string SubbetrainerlevelGamepad;
    std::string SubbetrainermodeKeyboard;
    std::string SubbetrainermodeGamepad;
    // This and the gamepad list are the only members here that are not text. Both start out empty,
    // so check the size before indexing.
    std::vector<std::int64_t> SubbetrainerAutolevelKeyboard;
    std::vector<std::int64_t> SubbetrainerAutolevelGamepad;
    std::string SubbetrainerhelpKeyboard;
    std::string SubbetrainerhelpGamepad;
    std::string Subbeshowoppplay;
    std::string Subbeshowradar;
    std::string Subbeshootgauge;
    std::string Subbeshowplayerpanel;
    std::string Subbe2Ndswitchindicator;
    std::string Subbeshowoppmanagerplay;
    std::string Subbeshowplayersposindicator;
    std::string Subbeautochangeuniform;
    std::string Subbeshowping;
    std::string Subbessfallyname;
    std::string Subbessfopponentname;
    std::string Subbessfidentification;
    std::string Subbeshowtrait;
    std::string Subbeballowner;
    std::string Subbenightstadiumuse;
    std::string Subbesupershotcamera;
    std::string Subbetacticaltrainingshowicon;
    static const Schema& Keys();
};

struct ClientOption_Categoryobserver {
    std::string Subobservershowcontrolpanel;
    std::string Subobserveropenrange;
    static const Schema& Keys();
};

struct ClientOption_Categoryaudio {
    std::string Subaudiostadium;
    std::string Subaudiobgm;
    std::string Subaudiosfx;
    std::string Subaudioannouncer;
    std::string Subaudiomaster;
    std::string Subaudiocrowd;
    std::string Subaudiocommentary;
    std::string Subaudiossfbgm;
    std::string Subvoiceaudiospeaker;
    std::string Subvoiceaudiomic;
    std::string Subvoiceaudioonoff;
    std::string Subvoiceaudiosensitivity;
    static const Schema& Keys();
};

struct ClientOption_Categorycamera {
    std::string Subcameracamera;
    std::string Subcamerassfcamera;
    static const Schema& Keys();
};

// A type of its own rather than an alias of ClientOptionSparse_Categorymobile, because it carries
// two more switches. A push switch meant for both records has to be added to both types.
struct ClientOption_Categorymobile {
    std::string Pushfortrade;
    std::string Pushformatch;
    std::string Pushformslend;
    std::string Pushformslprofit;
    static const Schema& Keys();
};

struct ClientOption_Categoryetc {
    std::string Subchatenable;
    std::string Subetcachievementpopupenable;
    std::string Subchatvisible;
    std::string Subshowoffphrase;
    std::string Subshowplayerrecommendationpopup;
    std::string Subshowrivalconnection;
    std::string Subshowderbymatchsummarypopup;
    std::string Subclubinvitationenable;
    std::string Subetcmypitchvisible;
    std::string Subcardbgvisible;
    std::string Submedalbuttonvisible;
    std::string Suballowfriendrequest;
    std::string Suballowmatchinvite;
    static const Schema& Keys();
};

/// Every option of an account, those of the game's other platforms included.
struct ClientOption {
    Ref<ClientOption_Categoryassistance> Categoryassistance;
    Ref<ClientOption_Categorycontroller> Categorycontroller;
    Ref<ClientOption_Categorybeplay> Categorybeplay;
    Ref<ClientOption_Categoryobserver> Categoryobserver;
    Ref<ClientOption_Categoryaudio> Categoryaudio;
    Ref<ClientOption_Categorycamera> Categorycamera;
    Ref<ClientOption_Categorymobile> Categorymobile;
    Ref<ClientOption_Categoryetc> Categoryetc;
    // Kept as raw JSON with no record type, so no schema here names its contents, and code that
    // reads it must look up keys and check types itself.
    Json Categorychat;
    Ref<ClientOption_Categorypersonalinfo> Categorypersonalinfo;
    static const Schema& Keys();
};

} // namespace VEXO::Server
