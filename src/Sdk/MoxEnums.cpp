#include "Sdk/MoxEnums.h"

#include <utility>

namespace VEXO::Sdk {

std::string LetterCodeOf(ZECountry country) {
    using enum ZECountry;
    static constexpr std::pair<ZECountry, const char*> codes[] = {{Brazil, "BR"},
                                                                  {China, "CN"},
                                                                  {Taiwan, "TW"},
                                                                  {Cuba, "CU"},
                                                                  {France, "FR"},
                                                                  {Germany, "DE"},
                                                                  {Indonesia, "ID"},
                                                                  {Italy, "IT"},
                                                                  {Japan, "JP"},
                                                                  {Korea, "KR"},
                                                                  {Netherlands, "NL"},
                                                                  {Philippines, "PH"},
                                                                  {Poland, "PL"},
                                                                  {Portugal, "PT"},
                                                                  {Russia, "RU"},
                                                                  {VietNam, "VN"},
                                                                  {Spain, "ES"},
                                                                  {Thailand, "TH"},
                                                                  {Turkey, "TR"},
                                                                  {UnitedKingdomofGreatBritainandNorthernIreland, "GB"},
                                                                  {UnitedStatesofAmerica, "US"}};
    for (const auto& [member, code] : codes)
        if (member == country)
            return code;
    return {};
}

std::string LetterCodeOf(ZELocale locale) {
    using enum ZELocale;
    static constexpr std::pair<ZELocale, const char*> codes[] = {
        {ZH_CN, "zh_CN"}, {ID_ID, "id_ID"}, {JA_JP, "ja_JP"}, {KO_KR, "ko_KR"}, {ZH_TW, "zh_TW"},
        {TH_TH, "th_TH"}, {VI_VN, "vi_VN"}, {DE_DE, "de_DE"}, {ES_ES, "es_ES"}, {FR_FR, "fr_FR"},
        {IT_IT, "it_IT"}, {PL_PL, "pl_PL"}, {PT_PT, "pt_PT"}, {RU_RU, "ru_RU"}, {TR_TR, "tr_TR"},
        {PT_BR, "pt_BR"}, {EN_US, "en_US"}, {AR_EG, "ar_EG"}, {HI_IN, "hi_IN"}};
    for (const auto& [member, code] : codes)
        if (member == locale)
            return code;
    return {};
}

} // namespace VEXO::Sdk
