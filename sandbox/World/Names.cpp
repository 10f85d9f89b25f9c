/*
 * Makes up names for people, towns, clubs and stadiums from word lists kept per culture. Given
 * names are picked whole, family and town names are joined from a stem and an ending, and club and
 * stadium names put a finished town name into a pattern. The town therefore has to be made first
 * and handed to both. The choices are drawn from the caller's Random, so the order of calls
 * decides which names come out, and nothing here remembers earlier results: the same name can
 * appear twice.
 */
#include "sandbox/World/Names.h"

namespace VEXO::Sandbox::World::Names {

namespace {

/// A list written as one text with a separator.
struct Words : std::vector<std::string_view> {
    // Stores views into the text and copies nothing, so the text must outlive the object, as
    // string literals do. Not explicit, so that a bare literal in the table below converts by
    // itself. Literals on neighbouring lines are glued together before they get here, hence the
    // space at the end of each continued line: without it "Stan " and "Win" would become one stem.
    Words(const char* list, char separator = ' ') {
        std::string_view rest = list;
        for (auto end = rest.find(separator); end != std::string_view::npos; end = rest.find(separator)) {
            push_back(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        // The last word has no separator after it: "ley ton ford" leaves the loop with "ford"
        // still in hand. An empty text or a doubled separator would yield an empty word, which
        // Join cannot handle.
        push_back(rest);
    }
};

// The braces in LanguageOf fill these members by position, so their order must match. The forms
// are split at commas because they contain spaces themselves.
struct Language {
    Words GivenNames;
    Words Stems;
    Words FamilyEndings;
    Words TownEndings;
    /// In these two a "*" stands for the town.
    Words ClubForms;
    Words StadiumForms;
};

const Language& LanguageOf(Culture culture) {
    // In the order of `Culture`.
    static const std::vector<Language> languages{
        {"Alfie Ben Callum Dean Ellis Finn Gareth Harvey Isaac Jude Kieran Lewis Mason Nathan Owen Reece Sam Toby",
         "Ash Bram Cal Dun El Fair Gar Hal Ken Lang Mar Nor Oak Pem Rans Sel Thorn Wal Whit Brad Cran Hol Red Stan "
         "Win Har Lock Mil Bel Tal O'Dal O'Ran O'Kel Fen Ald Brin",
         "ley ton ford wick by den wood well more son field croft ham ridge",
         "ley mouth ford bury moor haven field bridge port",
         {"* United,* City,* Rovers,* Town,* Athletic,* Wanderers,Port *,* Albion", ','},
         {"* Park,* Road,* Lane,* Ground", ','}},
        {"Anders Bjarne Einar Emil Gunnar Henrik Isak Jesper Kasper Leif Magnus Nils Oskar Rasmus Sindre Tor Viggo",
         "Lind Berg Dal Ek Fal Gran Hed Holm Kron Lund Mal Nord Ny Ros Sand Sol Stein Sund Tor Val Vik Alm Bran Eng "
         "Hag Lil Ren Skog Stor Tal Ul Vest",
         "qvist gren strom berg sen vik dal man mark lund stad heim by gard",
         "vik stad sund holm borg fors havn",
         {"* IF,* BK,IK *,* FF,* Fotball", ','},
         {"* Arena,* Stadion,* Vallen", ','}},
        {"Anton Bastian Dirk Elias Felix Florian Hannes Jonas Kilian Lars Lukas Moritz Niklas Ruben Simon Timo Veit",
         "Alten Bau Brand Eber Eisen Falken Gold Hart Hof Kalten Klein Lauten Linden Mor Neu Ober Rein Rosen Schon "
         "Stein Tann Unter Wald Wein Winter Zell Adel Birn Dorn Gruben Hasel Kessel",
         "er mann berg bach hof ner feld inger hart ke meier auer ling stein",
         "burg heim bach stadt hafen bruck au",
         {"SV *,* 04,FC *,Union *,Sportfreunde *,* 09", ','},
         {"* Arena,*er Stadion,Sportpark *", ','}},
        {"Aldo Bruno Carlo Dario Elio Enzo Fabio Gino Luca Marco Matteo Nico Orlando Piero Renzo Sandro Tino Vito",
         "Silv Bell Card Dont Ferr Gall Lomb Mant Nard Orl Pell Ross Sant Torr Val Vent Zan Bert Cast Fior Grass Mor "
         "Pal Riv Sart Tass Vill Bon Corr Fabr Lanz Merl",
         "ani etti ini one ucci ello ardi esi otti ino aro ieri ato oli",
         "ona enza ara ino ento aggio ezia",
         {"AC *,* Calcio,US *,Virtus *,Pro *,* 1908", ','},
         {"Stadio *,Arena *,Comunale di *", ','}},
        {"Adrian Beto Caio Diego Emilio Fausto Gonzalo Hugo Iker Joel Lucas Mateo Nuno Pablo Rafa Tiago Ulises Vasco",
         "Alv Barr Cabr Du Esc Font Gal Herr Ib Lor Mend Nav Oliv Pered Quint Rey Sald Tav Urb Vald Zam Arr Bend Carv "
         "Dom Ferm Mont Pint Ros Salg Tej Verd",
         "ez ero arte eira ado ales ano illa osa edo ares ejo ada ino",
         "ora ena illa agoza ante edra ona",
         {"Real *,Deportivo *,* CF,Sporting *,Racing *,CD *", ','},
         {"Estadio *,Campo de *,Nuevo *", ','}},
        {"Adrien Bastien Clement Denis Etienne Fabien Gaston Jules Loic Marcel Noel Olivier Pascal Remi Sacha Theo",
         "Aub Bapt Bell Chav Del Dur Font Gaill Jourd Lam Lav March Mor Perr Ren Rouss Sav Thib Val Vern Bouv Carr "
         "Dum Fav Gir Lem Mass Pell Riv Tess Vill Bern",
         "eau ier ard et in ot on elle and aud iste ac oux ant",
         "ennes ille ac ours ignon ais ency",
         {"Olympique *,Stade *,AS *,* FC,Racing *,Etoile *", ','},
         {"Stade de *,Parc de *", ','}},
        {"Andrej Bojan Damir Filip Goran Ilija Jakub Kamil Luka Marek Milan Nikola Pavel Radek Stefan Tomas Vadim",
         "Kov Nov Bor Dan Drag Gor Jan Kar Laz Mal Mir Pav Petr Rad Sok Stan Tom Vas Vid Zel Bel Dub Grad Kol Les Mat "
         "Ost Rus Sem Tur Vol Zor",
         "ac ak ov ic enko ski ek in ovic ik anov ar evski ota",
         "ograd ovo ava ica opol insk ovar",
         {"Dinamo *,FK *,Slavia *,Lokomotiv *,Zora *,NK *", ','},
         {"Stadion *,* Arena", ','}},
        {"Abdou Bakary Chidi Dayo Emeka Femi Idris Jabari Kofi Lamine Moussa Nuru Obi Sekou Tunde Yaw Zuberi",
         "Oka Ade Ba Dia Eko Fo Ka Ko Ma Mba Ndi Nko Obu Olu Sa Ta Tou Uzo Wa Ya Zo Aku Bo Chi Dje Ife Ke Lu Mu Ose "
         "Se Ti",
         "for yemi mara kate ndo bala koro nde wale sombo ngu dike fana lele",
         "mbasa kara ndala buju sasa loko",
         {"* Stars,* Lions,AS *,* Warriors,* Sundogs", ','},
         {"* Stadium,* Bowl", ','}},
        {"Adil Bilal Farid Hakim Idan Jamal Karim Malik Nabil Omar Rami Samir Tarek Walid Yasin Zaid",
         "Iqb Has Nas Rah Sal Tah Bak Dar Fah Ham Jab Kad Mans Naj Qas Rash Sab Tal Wah Yaz Zah Am Bash Far Hal Kam "
         "Mah Nur Saf Zub",
         "al ani iri oud awi im ari een at adi ouni ir",
         "abad ira ah oun iya",
         {"Al *,* SC,Nadi *", ','},
         {"* Stadium,* Oasis", ','}},
        {"Akio Daichi Haru Hiro Jin Jun Kaito Kenji Minho Ren Riku Sora Taemin Takumi Yuji Yuto",
         "Tana Aka Fuji Hara Ishi Kane Kita Kuro Matsu Mina Mori Naka Nishi Oka Saka Shima Sugi Taka Ue Yama Yoshi "
         "Aso Hoshi Iwa Kawa Miya Nomu Shira Tomi Waka",
         "ka da moto mura no shita kawa saki hara ta bashi se oka mi",
         "hama saki yama shiro zawa",
         {"* Cranes,FC *,* Blaze,* Tides,* Comets", ','},
         {"* Dome,* Stadium", ','}},
    };
    // A culture without an entry throws std::out_of_range here, so a new enumerator needs its
    // language at the same place in the list.
    return languages.at(static_cast<std::size_t>(culture));
}

// Draws a stem and an ending afresh until the pair sounds right, so the number of draws varies.
// The check reads the stem's last two letters, so a stem needs at least two.
std::string Join(const Words& stems, const Words& endings, Random& random) {
    while (true) {
        const std::string_view stem = random.Pick(stems);
        const std::string_view ending = random.Pick(endings);
        // Neither "Bergberg" nor "Halley" with three of a letter.
        const bool stutters = stem.substr(1) == ending.substr(1) ||
                              (stem.back() == ending.front() && stem[stem.size() - 2] == stem.back());
        // Comparing from the second letter on ignores the stem's capital: "Stein" and "stein" are
        // refused as a pair, and so are "Ue" and "se". The second test refuses "Tann" with "ner",
        // which has three n in a row, but lets "Wein" with "ner" pass.
        if (!stutters)
            return std::string(stem).append(ending);
    }
}

// Each form must contain a star, or find returns npos and replace throws. Letters may touch the
// star: "*er Stadion" with Lindenburg gives "Lindenburger Stadion".
std::string Fill(std::string_view form, const std::string& town) {
    return std::string(form).replace(form.find('*'), 1, town);
}

} // namespace

std::string Given(Culture culture, Random& random) {
    return std::string(random.Pick(LanguageOf(culture).GivenNames));
}

// Stems such as "O'Dal" are welcome here and give "O'Dalton".
std::string Family(Culture culture, Random& random) {
    const Language& language = LanguageOf(culture);
    return Join(language.Stems, language.FamilyEndings, random);
}

std::string Town(Culture culture, Random& random) {
    const Language& language = LanguageOf(culture);
    std::string town;
    // Towns share their stems with family names, but one that starts with "O'" is thrown away and
    // drawn again. Only the first language has such stems, so for the others the loop runs once.
    do {
        town = Join(language.Stems, language.TownEndings, random);
    } while (town.starts_with("O'"));
    return town;
}

// The town is passed in rather than drawn, so that a club and its stadium can carry the same one.
std::string Club(Culture culture, const std::string& town, Random& random) {
    return Fill(random.Pick(LanguageOf(culture).ClubForms), town);
}

std::string Stadium(Culture culture, const std::string& town, Random& random) {
    return Fill(random.Pick(LanguageOf(culture).StadiumForms), town);
}

} // namespace VEXO::Sandbox::World::Names
