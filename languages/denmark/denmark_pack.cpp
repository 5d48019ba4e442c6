// The Danish texts: the English pack's keys and order, every text in Danish.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData denmarkPackData() {
    // The left string of each pair is a lookup key, so it stays in English with its spelling
    // untouched, even "Dinning Room Almirah Opened" or "Bonsy Tree"; only the right string is
    // Danish. A key has meaning only within its own table: "Door Close" reports an opened door in
    // .langHallScene but a closed study in .langLeftCorridorScene. Designated initializers must
    // follow the order in which PackData declares its members, so a moved block does not compile.
    // The pieces of .story have no commas and join into one string, so each piece but the last
    // ends in a blank to keep its sentences apart.
    return PackData{
        .id = "denmark",
        .oneWord = "Gæt et ord",
        .objectNames =
            {
                {"Rusty Key", "Rusten nøgle"},
                {"Flashlight", "Lommelygte"},
                {"Sharp Knife", "Skarp kniv"},
                {"Bucket", "Spand"},
                {"Red Gemstone", "Rød ædelsten"},
                {"Owl Statue", "Uglestatue"},
                {"Duct Tape", "Gaffatape"},
                {"Golden Cube", "Gylden terning"},
                {"Silver Key", "Sølvnøgle"},
                {"Flower Base", "Blomstersokkel"},
                {"Paint Brush", "Pensel"},
                {"Hammer", "Hammer"},
                {"L-Key", "Unbrakonøgle"},
                {"Blue Gemstone", "Blå ædelsten"},
                {"Fuse", "Sikring"},
                {"Roses", "Roser"},
                {"Bucket Handle", "Spandehank"},
                {"Star Pendant", "Stjernevedhæng"},
                {"Ladder", "Stige"},
                {"Motor Boat Key", "Motorbådsnøgle"},
            },
        .story =
            "Det var en mørk, stille og skræmmende nat. "
            "En ung dreng sejlede helt alene på det åbne hav. "
            "Pludselig brød et voldsomt tordenvejr løs over hans lille båd. "
            "Lynene glimtede, vinden hylede, og kæmpestore bølger kastede ham rundt, indtil han besvimede. "
            "Havet bar ham gennem den lange nat og skyllede ham op på kysten af en ukendt ø. "
            "Da han vågnede, var hans båd så ødelagt, at den ikke kunne bruges til noget. "
            "Der var ingen omkring, som kunne hjælpe ham. "
            "Så han drog ud over øen for at lede efter noget, der kunne bringe ham hjem igen",
        .objectsErrorMessages =
            {
                "Det ser ikke ud til at virke",
                "Ikke egnet her",
                "Det kommer ikke til at virke her",
                "Måske skulle du prøve noget andet",
                "Denne genstand har ingen virkning her",
            },
        .errorMessagesForScene2 =
            {
                "Jeg må hellere gå tilbage og kigge igen",
                "Har jeg overset noget?",
                "Åh! Jeg tror, jeg har glemt noget",
                "Jeg tror, jeg overså skiltet udenfor",
            },
        // "Try Again" and "Try Once More" are the same words in Danish, so a wrong guess hears
        // that one line half of the time.
        .errorMessagesForOneWord =
            {
                "Prøv igen",
                "Forkert gæt",
                "Tænk dig bedre om",
                "Prøv igen",
            },
        .errorMessagesForBoat =
            {
                "Reparer først de defekte ledninger",
                "Den starter ikke, før ledningerne er repareret",
                "Jeg kan bruge noget fra mit inventar",
            },
        .helpMessages =
            {
                {"Help Message 1", "Tryk på hjem-knappen for at komme til lydindstillingerne og vælge et andet sprog under Muligheder"},
                {"Help Message 2", "Tryk på interessante steder for at samle nyttige ledetråde og genstande"},
                {"Help Message 3", "Tryk for at åbne eller lukke inventarkassen. Åbn den for at komme til dit inventar, din eventyrdagbog og dit erindringskort"},
                {"Help Message 4", "Tryk på eventyrdagbogen for at se vigtige oplysninger, som du har samlet i løbet af spillet"},
                {"Help Message 5", "Tryk på genstande i inventarkassen for at vælge dem og bruge dem i spillet"},
                {"Help Message 6", "Tryk i den retning, du vil gå. Tryk på tilbage-pilen for at gå tilbage"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Du låste kisten op"},
                {"House Door Opened", "Hov! Bedøm aldrig et hus på dets ydre"},
                {"Ancient Box Unlocked", "Åh! Denne ædelsten får mine øjne til at funkle"},
                {"Owl Statue Cabin Opened", "Jeg bliver helt forskrækket over at se statuen der"},
                {"Dinning Room Almirah Opened", "Du låste skabet op"},
                {"Bucket Fixed", "Hanken er sat på spanden"},
                {"Mid Corridor Door", "Vejen til pulterkammeret er åben nu"},
                {"Study Room Door", "Døren er åbnet"},
                {"Bed Drawer Opened", "Lad os se, hvad der er i skuffen"},
                {"Bathroom Panel", "Du satte skinnerne rigtigt sammen"},
                {"Store Room Dice Box", "Indeni ligger der en pensel"},
                {"Store Room Long Cabin", "Det ser ud til at være vejen ud til baghaven"},
                {"Sharp Knife Message", "Du skar snoren over med en kniv"},
                {"Animal Logic Box", "Trækassen åbner sig med den rigtige rækkefølge"},
                {"Store Room Rusty Box", "Du åbnede en gammel kasse med en rusten nøgle"},
                {"Planks Smashed", "Du slog træplankerne i stykker"},
                {"Esoteric Symbols", "Mystiske symboler indgraveret inde i en træstamme"},
                {"Jungle Owl Statue", "Du kan gå videre"},
                {"Red Gemstone Missing", "Den røde ædelsten mangler"},
                {"Blue Gemstone Missing", "Den blå ædelsten mangler"},
                {"Mouth Opened", "Jeg vidste, at der kunne være noget i dens mund"},
                {"Candle Oil Painting", "Dette kunstværk var dækket af støv"},
                {"Bucket Into The Well", "Du kaster spanden ned i vandet"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "En sikring er sat i. Du har tændt lyset i grotten"},
                {"Ladder Placed", "Nu kan du nå et skinnende vedhæng"},
                {"Symbol Match", "Du parrede tegnene rigtigt"},
                {"Symbol Mismatch", "Du parrede tegnene forkert"},
                {"Buttons Locked", "Knapperne virker ikke. Jeg har vist overset noget undervejs"},
                {"Wires Fixed", "Du reparerede ledningerne med gaffatape"},
                {"Key Inserted", "Tryk på nøglen for at starte motoren"},
                {"Map Missing Message", "Det virker, som om du efterlader noget"},
                {"The End", "Du startede båden"},
                {"Voice", "Men pludselig hører du en stemme"},
                {"Mom Voice", "Vågn op, min dreng, vågn op. Kom nu op, du kommer for sent. Kom ud af dine drømme"},
                {"Boy Voice", "Åh mor! Du afbrød min drøm. Dette mysterium forblev uløst"},
                {"Continued", "Fortsættes..."},
            },
        // The number runs straight into "Af 5", with no blank between them.
        .progress = {.prefix = "Puslespil løst ", .suffix = "Af 5"},
        .langScene1 =
            {
                {"Number", "Velkommen til hus nr. 805"},
                {"Tree", "Sikke et kæmpestort, uhyggeligt træ"},
                {"House", "Dette hus er måske fuldt af mysterier"},
                {"Mystery Box", "Et stjerneaftryk er sat ind i kassen"},
                {"Motor Boat Key", "Du samlede en motorbådsnøgle op"},
                {"Map", "Du har tilføjet dette kort til din eventyrdagbog"},
            },
        .langScene2 =
            {
                {"Locked Door", "Denne dør er sikret med en kode"},
            },
        .langHallScene =
            {
                {"Door Close", "Døren til spisestuen er åbnet"},
                {"Vase", "En lille tom blomstervase"},
                {"Ancient Box", "Et antikt smykkeskrin ved siden af en lille tom blomstervase"},
                {"Red Gemstone", "Du samlede den røde ædelsten op"},
                {"Cabin Scene", "Der kræves et mønster for at låse det op"},
                {"Owl Statue", "Hvorfor står der en uglestatue her?"},
                {"Painting Scene", "Dette billede fortæller noget."},
                {AnyOf{"Left Clock", "Right Clock"}, "Hvad mon disse farver betyder?"},
            },
        .langDinningScene =
            {
                {"Door Close", "Døren til køkkenet er åbnet"},
                {"Table", "Jeg er ikke sulten"},
                {"Locked Almirah", "Jeg skal bruge en nøgle til at åbne den forsølvede lås"},
                {"Window", "Åh! Det tordner udenfor"},
                {"Flashlight", "En nyttig lommelygte"},
                {"Bonsy Tree", "Sikke et smukt bonsaitræ!"},
                {"Rusty Key", "Det er en gammel rusten nøgle"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "En meget skarp kniv"},
                {"Vegetables", "En ekspert har vist hakket disse grøntsager"},
                {"Bucket", "Hanken mangler"},
                {"Window", "En kølig brise kommer ind gennem vinduet"},
                {"Fridge Scene", "Mærkeligt! Hvorfor mon disse ting er stillet her?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "Døren til soveværelset er åbnet"},
            },
        .langBedroomScene =
            {
                {"Door Close", "Døren til badeværelset er åbnet"},
                {"Flower Impression", "Et blomsteraftryk sat ind i kommoden"},
                {"Drawer", "Denne skuffe er låst"},
                {"Golden Cube", "Jeg ved, hvor den skal sættes"},
                {"Drawer 2", "En skuffe"},
                {"Painting Scene", "Wow! Sikke et smukt kunstværk"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "En ren håndvask"},
                {"Silver Key", "Du tager en forsølvet nøgle"},
                {"Box", "Et låst panel"},
                {"Towel Numbers", "Hvorfor er der syet farvede mærker på håndklædet?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "En smuk blomsterpotte"},
                {"Close Door", "Jeg skal bruge en farvekode for at åbne denne dør"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "Vognen er tom"},
                {"Cube System", "Her mangler noget"},
                {"Paint Brush", "Du samlede en pensel op"},
                {"Long Cabin", "Der må være noget bag ved det her"},
                {"Teddy Bear", "En støvet bamse"},
                {"Wall Box Scene", "Den er låst"},
                {"Panel Box", "Dette panel er bundet fast med snor"},
                {"Mid Box Scene", "Disse mønstre symboliserer noget"},
                {"Flower Base", "Du samlede en blomstersokkel op"},
                {"Rusty Box", "En gammel kasse med en rusten lås"},
                {"Hammer", "En hammer! Jeg kan slå noget i stykker med den"},
                {"Fan", "Den ser ikke ud til at have været brugt i lang tid"},
            },
        .langJungleScene =
            {
                {"Darkness", "Det er for mørkt til at kigge ind i træstammen"},
                {"Blue Gemstone", "Du fandt en sjælden blå ædelsten"},
                {"Planks", "Hvad er det, der skinner under træplankerne?"},
                {"L-Key", "Du samlede en unbrakonøgle op"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "Der er en tom plads på stensoklen"},
                {"Mid Statue", "Vejen er spærret af statuevagten"},
                {"Eyes", "Statuen ser ufuldstændig ud"},
                {"Green Gemstone", "En grøn ædelsten er sat ind i dens pande"},
                {"Mouth Shut", "Der kan være noget gemt i dens mund"},
                {"Fuse", "Du tager en elektrisk sikring"},
            },
        .langWellJungleScene =
            {
                {"Well", "Der flyder roser dernede. Jeg skal bruge noget til at få dem op med"},
                {"Roses", "Du fik de røde roser"},
                {"Dirt", "Masser af støv dækker denne kæmpestore klippe"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "Døren er låst"},
                {"Windows", "Hvad er der indenfor?"},
                {"Extra Way", "Der er ingen anden vej ud herfra"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "Vejen ind i grotten er åbnet"},
                {"Lights Off", "Der er intet lys i grotten. Lad os ordne strømforsyningen"},
                {"Electric Box", "Denne tavle styrer strømmen i grotten"},
                {"Fuse Missing", "Der mangler en sikring"},
                {"Bucket Handle", "Et reb bundet til en spandehank"},
                {"Stone Statue", "Et smukt kunstværk"},
                {"Rusty Bags", "Masser af hængende sække"},
                {"Electric Box Fixed", "Sikringen er sat i. Grotten er oplyst"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "Disse lys gløder så klart"},
                {"Cave Statue", "En høj statue med et skinnende vedhæng, men jeg kan ikke nå derop"},
                {"Star Pendant Hanging", "Et glødende stjernevedhæng"},
                {"Star Pendant", "Du samlede et stjernevedhæng op"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Du samlede en stige op"},
                {"Ignition", "Den kan ikke starte uden en nøgle"},
                {"Broken Wire", "Motoren starter ikke, før den er repareret"},
                {"Fixed Wire", "Du kan starte båden nu"},
                {"Key Inserted", "Du satte en nøgle i"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "Arbejdsværelset er lukket. Der kræves en unbrakonøgle"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "Jeg elsker bøger, men har ikke tid til at læse dem"},
                {"Book Cabin", "Der ligger nogle mapper"},
                {"Photo Frame", "Et smukt billede"},
                {"Code Block", "Disse streger er tegnet i en bestemt rækkefølge"},
                {"Duct Tape", "Du lagde gaffatape i din inventarkasse"},
            },
        .buttons =
            {
                {"Start", "Begynde"},
                {"Continue", "Blive ved"},
                {"Help", "Hjælp"},
                {"Options", "Muligheder"},
            },
        .saveFailures =
            {
                {"Title", "Fremskridt ikke gemt"},
                {"Disk Full", "Fremskridtet kan ikke gemmes, fordi disken er fuld."},
                {"Cannot Write", "Fremskridtet kan ikke gemmes, fordi der ikke kan skrives til spillets mappe eller fil."},
                {"In Use", "Fremskridtet kan ikke gemmes, fordi et andet program bruger spillets fil."},
                {"Damaged", "Fremskridtet kan ikke gemmes, fordi spillets fil er beskadiget."},
            },
    };
}
// clang-format on

}  // namespace game
