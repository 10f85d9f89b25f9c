/*
 * Binds the option records to their JSON keys and builds the requests that save a single switch.
 * Category records come first, and the three outer records, SaveOptionRequest, ClientOptionSparse
 * and ClientOption, then nest them through Ref under keys such as "categorymobile". A change goes
 * out as a SaveOptionRequest made by one of the static functions at the end, while the other two
 * outer records hold the options as a whole. Nearly all bound members are strings with long,
 * similar names, so a swapped pair such as "subctrlkeysetattgroup" and "subctrlkeytacticattgroup"
 * would still compile and exchange two options unnoticed.
 */
#include "Server/OptionRecords.h"

namespace VEXO::Server {

// CategoryMobile can stand unqualified in the member pointers because the names are looked up
// inside the record's own scope; at namespace level only SaveOptionRequest::CategoryMobile would
// be found. The keys "pushfortrade" and "pushformatch" are repeated in
// ClientOptionSparse_Categorymobile and ClientOption_Categorymobile, so a renamed key has to
// change in all three tables or a saved switch and the one read back would no longer share a name.
// The personal info keys begin with "sub" although the members of this request do not, whereas the
// push keys have no such prefix.
VEXO_RECORD(SaveOptionRequest::CategoryMobile, Key("pushfortrade", &CategoryMobile::PushForTrade),
            Key("pushformatch", &CategoryMobile::PushForMatch))

VEXO_RECORD(SaveOptionRequest::CategoryPersonalInfo,
            Key("subpersonalinfoleaderboard", &CategoryPersonalInfo::PersonalInfoLeaderboard),
            Key("subpersonalinfouser", &CategoryPersonalInfo::PersonalInfoUser))

VEXO_RECORD(SaveOptionRequest, Key("categorymobile", &SaveOptionRequest::CategoryMobileWrapper),
            Key("categorypersonalinfo", &SaveOptionRequest::CategoryPersonalInfoWrapper))

VEXO_RECORD(ClientOptionSparse_Categorymobile, Key("pushfortrade", &ClientOptionSparse_Categorymobile::Pushfortrade),
            Key("pushformatch", &ClientOptionSparse_Categorymobile::Pushformatch))

VEXO_RECORD(ClientOptionSparse_Categorypersonalinfo,
            Key("subpersonalinfouser", &ClientOptionSparse_Categorypersonalinfo::Subpersonalinfouser),
            Key("subpersonalinfoleaderboard", &ClientOptionSparse_Categorypersonalinfo::Subpersonalinfoleaderboard))

VEXO_RECORD(ClientOptionSparse, Key("categorymobile", &ClientOptionSparse::Categorymobile),
            Key("categorypersonalinfo", &ClientOptionSparse::Categorypersonalinfo))

VEXO_RECORD(ClientOption_Categoryassistance,
            Key("subaiautoshootdir", &ClientOption_Categoryassistance::Subaiautoshootdir),
            Key("subaiautocross", &ClientOption_Categoryassistance::Subaiautocross),
            Key("subaianalogsprint", &ClientOption_Categoryassistance::Subaianalogsprint),
            Key("subaiautodefending", &ClientOption_Categoryassistance::Subaiautodefending),
            Key("subaitype", &ClientOption_Categoryassistance::Subaitype),
            Key("subaiautoswitch", &ClientOption_Categoryassistance::Subaiautoswitch),
            Key("subaiautowayswitch", &ClientOption_Categoryassistance::Subaiautowayswitch),
            Key("subaiautothrough", &ClientOption_Categoryassistance::Subaiautothrough),
            Key("subaiautolobpass", &ClientOption_Categoryassistance::Subaiautolobpass),
            Key("subaiautopass", &ClientOption_Categoryassistance::Subaiautopass),
            Key("subaiautopasspow", &ClientOption_Categoryassistance::Subaiautopasspow),
            Key("subaiautosave", &ClientOption_Categoryassistance::Subaiautosave),
            Key("subaikbdefence", &ClientOption_Categoryassistance::Subaikbdefence),
            Key("subaikickmodifiertype", &ClientOption_Categoryassistance::Subaikickmodifiertype),
            Key("subailockpassreceiver", &ClientOption_Categoryassistance::Subailockpassreceiver),
            Key("subaitriggerrun", &ClientOption_Categoryassistance::Subaitriggerrun),
            Key("subaitriggerrunpassandmove", &ClientOption_Categoryassistance::Subaitriggerrunpassandmove),
            Key("subaitriggerrunpassandmovetime", &ClientOption_Categoryassistance::Subaitriggerrunpassandmovetime),
            Key("subaitriggerruntime", &ClientOption_Categoryassistance::Subaitriggerruntime))

VEXO_RECORD(ClientOption_Categorycontroller,
            Key("subctrlcontroller", &ClientOption_Categorycontroller::Subctrlcontroller),
            Key("subctrlkeysetgroup", &ClientOption_Categorycontroller::Subctrlkeysetgroup),
            Key("subctrldefendtype", &ClientOption_Categorycontroller::Subctrldefendtype),
            Key("subctrlkeysetattgroup", &ClientOption_Categorycontroller::Subctrlkeysetattgroup),
            Key("subctrlkeysetdefgroup", &ClientOption_Categorycontroller::Subctrlkeysetdefgroup),
            Key("subctrlkeysetbtngroup", &ClientOption_Categorycontroller::Subctrlkeysetbtngroup),
            Key("subctrlkeytacticattgroup", &ClientOption_Categorycontroller::Subctrlkeytacticattgroup),
            Key("subctrlkeytacticdefgroup", &ClientOption_Categorycontroller::Subctrlkeytacticdefgroup),
            Key("subctrlkeytacticbtngroup", &ClientOption_Categorycontroller::Subctrlkeytacticbtngroup),
            Key("subctrljoyattbasic", &ClientOption_Categorycontroller::Subctrljoyattbasic),
            Key("subctrljoydefbasic", &ClientOption_Categorycontroller::Subctrljoydefbasic),
            Key("subctrljoyatttactic", &ClientOption_Categorycontroller::Subctrljoyatttactic),
            Key("subctrljoydeftactic", &ClientOption_Categorycontroller::Subctrljoydeftactic),
            Key("subctrlkeysetattgroupwasd", &ClientOption_Categorycontroller::Subctrlkeysetattgroupwasd),
            Key("subctrlkeysetdefgroupwasd", &ClientOption_Categorycontroller::Subctrlkeysetdefgroupwasd),
            Key("subctrlkeysetbtngroupwasd", &ClientOption_Categorycontroller::Subctrlkeysetbtngroupwasd),
            Key("subctrlkeytacticattgroupwasd", &ClientOption_Categorycontroller::Subctrlkeytacticattgroupwasd),
            Key("subctrlkeytacticdefgroupwasd", &ClientOption_Categorycontroller::Subctrlkeytacticdefgroupwasd),
            Key("subctrlkeytacticbtngroupwasd", &ClientOption_Categorycontroller::Subctrlkeytacticbtngroupwasd),
            Key("subctrlhardtackle", &ClientOption_Categorycontroller::Subctrlhardtackle),
            Key("subctrlknockon", &ClientOption_Categorycontroller::Subctrlknockon))

VEXO_RECORD(ClientOption_Categorybeplay, Key("subbeshowcrowd", &ClientOption_Categorybeplay::Subbeshowcrowd),
            Key("subbeteamplay", &ClientOption_Categorybeplay::Subbeteamplay),
            Key("subbesoloplay", &ClientOption_Categorybeplay::Subbesoloplay),
            Key("subbeshowhud", &ClientOption_Categorybeplay::Subbeshowhud),
            Key("subbetrainerlevel_keyboard", &ClientOption_Categorybeplay::SubbetrainerlevelKeyboard),
            Key("subbetrainerlevel_gamepad", &ClientOption_Categorybeplay::SubbetrainerlevelGamepad),
            Key("subbetrainermode_keyboard", &ClientOption_Categorybeplay::SubbetrainermodeKeyboard),
            Key("subbetrainermode_gamepad", &ClientOption_Categorybeplay::SubbetrainermodeGamepad),
            Key("subbetrainer_autolevel_keyboard", &ClientOption_Categorybeplay::SubbetrainerAutolevelKeyboard),
            Key("subbetrainer_autolevel_gamepad", &ClientOption_Categorybeplay::SubbetrainerAutolevelGamepad),
            Key("subbetrainerhelp_keyboard", &ClientOption_Categorybeplay::SubbetrainerhelpKeyboard),
            Key("subbetrainerhelp_gamepad", &ClientOption_Categorybeplay::SubbetrainerhelpGamepad),
            Key("subbeshowoppplay", &ClientOption_Categorybeplay::Subbeshowoppplay),
            Key("subbeshowradar", &ClientOption_Categorybeplay::Subbeshowradar),
            Key("subbeshootgauge", &ClientOption_Categorybeplay::Subbeshootgauge),
            Key("subbeshowplayerpanel", &ClientOption_Categorybeplay::Subbeshowplayerpanel),
            Key("subbe2ndswitchindicator", &ClientOption_Categorybeplay::Subbe2Ndswitchindicator),
            Key("subbeshowoppmanagerplay", &ClientOption_Categorybeplay::Subbeshowoppmanagerplay),
            Key("subbeshowplayersposindicator", &ClientOption_Categorybeplay::Subbeshowplayersposindicator),
            Key("subbeautochangeuniform", &ClientOption_Categorybeplay::Subbeautochangeuniform),
            Key("subbeshowping", &ClientOption_Categorybeplay::Subbeshowping),
            Key("subbessfallyname", &ClientOption_Categorybeplay::Subbessfallyname),
            Key("subbessfopponentname", &ClientOption_Categorybeplay::Subbessfopponentname),
            Key("subbessfidentification", &ClientOption_Categorybeplay::Subbessfidentification),
            Key("subbeshowtrait", &ClientOption_Categorybeplay::Subbeshowtrait),
            Key("subbeballowner", &ClientOption_Categorybeplay::Subbeballowner),
            Key("subbenightstadiumuse", &ClientOption_Categorybeplay::Subbenightstadiumuse),
            Key("subbesupershotcamera", &ClientOption_Categorybeplay::Subbesupershotcamera),
            Key("subbetacticaltrainingshowicon", &ClientOption_Categorybeplay::Subbetacticaltrainingshowicon))

VEXO_RECORD(ClientOption_Categoryobserver,
            Key("subobservershowcontrolpanel", &ClientOption_Categoryobserver::Subobservershowcontrolpanel),
            Key("subobserveropenrange", &ClientOption_Categoryobserver::Subobserveropenrange))

VEXO_RECORD(ClientOption_Categoryaudio, Key("subaudiostadium", &ClientOption_Categoryaudio::Subaudiostadium),
            Key("subaudiobgm", &ClientOption_Categoryaudio::Subaudiobgm),
            Key("subaudiosfx", &ClientOption_Categoryaudio::Subaudiosfx),
            Key("subaudioannouncer", &ClientOption_Categoryaudio::Subaudioannouncer),
            Key("subaudiomaster", &ClientOption_Categoryaudio::Subaudiomaster),
            Key("subaudiocrowd", &ClientOption_Categoryaudio::Subaudiocrowd),
            Key("subaudiocommentary", &ClientOption_Categoryaudio::Subaudiocommentary),
            Key("subaudiossfbgm", &ClientOption_Categoryaudio::Subaudiossfbgm),
            Key("subvoiceaudiospeaker", &ClientOption_Categoryaudio::Subvoiceaudiospeaker),
            Key("subvoiceaudiomic", &ClientOption_Categoryaudio::Subvoiceaudiomic),
            Key("subvoiceaudioonoff", &ClientOption_Categoryaudio::Subvoiceaudioonoff),
            Key("subvoiceaudiosensitivity", &ClientOption_Categoryaudio::Subvoiceaudiosensitivity))

VEXO_RECORD(ClientOption_Categorycamera, Key("subcameracamera", &ClientOption_Categorycamera::Subcameracamera),
            Key("subcamerassfcamera", &ClientOption_Categorycamera::Subcamerassfcamera))

VEXO_RECORD(ClientOption_Categorymobile, Key("pushfortrade", &ClientOption_Categorymobile::Pushfortrade),
            Key("pushformatch", &ClientOption_Categorymobile::Pushformatch),
            Key("pushformslend", &ClientOption_Categorymobile::Pushformslend),
            Key("pushformslprofit", &ClientOption_Categorymobile::Pushformslprofit))

VEXO_RECORD(ClientOption_Categoryetc, Key("subchatenable", &ClientOption_Categoryetc::Subchatenable),
            Key("subetcachievementpopupenable", &ClientOption_Categoryetc::Subetcachievementpopupenable),
            Key("subchatvisible", &ClientOption_Categoryetc::Subchatvisible),
            Key("subshowoffphrase", &ClientOption_Categoryetc::Subshowoffphrase),
            Key("subshowplayerrecommendationpopup", &ClientOption_Categoryetc::Subshowplayerrecommendationpopup),
            Key("subshowrivalconnection", &ClientOption_Categoryetc::Subshowrivalconnection),
            Key("subshowderbymatchsummarypopup", &ClientOption_Categoryetc::Subshowderbymatchsummarypopup),
            Key("subclubinvitationenable", &ClientOption_Categoryetc::Subclubinvitationenable),
            Key("subetcmypitchvisible", &ClientOption_Categoryetc::Subetcmypitchvisible),
            Key("subcardbgvisible", &ClientOption_Categoryetc::Subcardbgvisible),
            Key("submedalbuttonvisible", &ClientOption_Categoryetc::Submedalbuttonvisible),
            Key("suballowfriendrequest", &ClientOption_Categoryetc::Suballowfriendrequest),
            Key("suballowmatchinvite", &ClientOption_Categoryetc::Suballowmatchinvite))

VEXO_RECORD(ClientOption, Key("categoryassistance", &ClientOption::Categoryassistance),
            Key("categorycontroller", &ClientOption::Categorycontroller),
            Key("categorybeplay", &ClientOption::Categorybeplay),
            Key("categoryobserver", &ClientOption::Categoryobserver),
            Key("categoryaudio", &ClientOption::Categoryaudio), Key("categorycamera", &ClientOption::Categorycamera),
            Key("categorymobile", &ClientOption::Categorymobile), Key("categoryetc", &ClientOption::Categoryetc),
            Key("categorychat", &ClientOption::Categorychat),
            Key("categorypersonalinfo", &ClientOption::Categorypersonalinfo))

SaveOptionRequest SaveOptionRequest::SavePushForTradeRequest(std::string value) {
    return {.CategoryMobileWrapper = RefOf(CategoryMobile{.PushForTrade = std::move(value)})};
}

// Fills the same category as SavePushForTradeRequest but the other member. Each call returns a
// new, independent request, so changing both push switches this way takes two requests. Assigning
// the wrapper of one result to the other would not merge them: it replaces the whole category, and
// the first switch is lost. To combine them, set both members of a single CategoryMobile.
SaveOptionRequest SaveOptionRequest::SavePushForMatchRequest(std::string value) {
    // The parameter is taken by value, so this function owns its string and can move it into the
    // record without touching the caller's variable. A caller passing a named string pays for one
    // copy, and one passing a temporary avoids it. After the move the content of value is
    // unspecified, so any logging or check of it belongs before this line.
    return {.CategoryMobileWrapper = RefOf(CategoryMobile{.PushForMatch = std::move(value)})};
}

// The text goes through exactly as given. Nothing here checks that it is "true" or "false", so
// "TRUE", "1" or an empty string would end up in the request unchanged. A caller starting from a
// bool has to turn it into one of the two lower-case words first.
SaveOptionRequest SaveOptionRequest::SaveInfoLeaderboard(std::string value) {
    // Designated initializers work only while SaveOptionRequest and CategoryPersonalInfo remain
    // aggregates, so adding a constructor, a private data member or a virtual function to either
    // would stop this from compiling. The designators must also follow the order of declaration,
    // which matters as soon as a second member is named in the same braces.
    return {.CategoryPersonalInfoWrapper = RefOf(CategoryPersonalInfo{.PersonalInfoLeaderboard = std::move(value)})};
}

// Places the text at "categorypersonalinfo", then "subpersonalinfouser", the same path under which
// ClientOptionSparse and ClientOption hold this switch. That makes it possible to compare a saved
// value with a later read of either record.
SaveOptionRequest SaveOptionRequest::SaveInfoUser(std::string value) {
    // An empty string still produces a filled optional, because the optional is built from a
    // string whatever its content. Only not naming the member, as with PersonalInfoLeaderboard
    // here, leaves it empty. The category is built as a temporary and handed to RefOf, so the
    // returned request holds it through its Ref and depends on nothing local to this function.
    return {.CategoryPersonalInfoWrapper = RefOf(CategoryPersonalInfo{.PersonalInfoUser = std::move(value)})};
}

} // namespace VEXO::Server
