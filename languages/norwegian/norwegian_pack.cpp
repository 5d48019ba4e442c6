// The Norwegian (Bokmål) texts. Keys and the order of every list follow the English pack.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData norwegianPackData() {
    // The pieces of .story are joined with nothing added, so each sentence except the last ends
    // with a space inside its quotes; without it two sentences would run together. The same holds
    // for .progress, where the spaces next to the number belong to the prefix and suffix: a key
    // "Word Solved 2" gives "Puslespillet løst 2 Av 5". The error lists have no keys and are drawn
    // from by place, so their length may change freely. In .successMessages, however, 23 entries
    // must stay ahead of "Fuse Fixed" to agree with LanguagePack::kProgressPlace. The left-hand
    // texts are lookup keys and must not be translated.
    return PackData{
        .id = "norwegian",
        .oneWord = "Gjett et ord",
        .objectNames =
            {
                {"Rusty Key", "Rusten nøkkel"},
                {"Flashlight", "Lommelykt"},
                {"Sharp Knife", "Skarp kniv"},
                {"Bucket", "Bøtte"},
                {"Red Gemstone", "Rød edelstein"},
                {"Owl Statue", "Uglestatue"},
                {"Duct Tape", "Gaffateip"},
                {"Golden Cube", "Gullkube"},
                {"Silver Key", "Sølvnøkkel"},
                {"Flower Base", "Blomstersokkel"},
                {"Paint Brush", "Pensel"},
                {"Hammer", "Hammer"},
                {"L-Key", "Unbrakonøkkel"},
                {"Blue Gemstone", "Blå edelstein"},
                {"Fuse", "Sikring"},
                {"Roses", "Roser"},
                {"Bucket Handle", "Bøttehank"},
                {"Star Pendant", "Stjerneanheng"},
                {"Ladder", "Stige"},
                {"Motor Boat Key", "Motorbåtnøkkel"},
            },
        .story =
            "Det var en mørk, stille og skremmende natt. "
            "En ung gutt seilte helt alene på det åpne havet. "
            "Plutselig brøt et voldsomt tordenvær løs over den lille båten hans. "
            "Lynet blinket, vinden ulte og enorme bølger kastet ham rundt til han besvimte. "
            "Havet bar ham gjennom den lange natten og skylte ham i land på en ukjent øy. "
            "Da han våknet, så han at båten hans var knust og helt ubrukelig. "
            "Det var ingen der som kunne hjelpe ham. "
            "Så la han ut over øya for å lete etter noe som kunne bringe ham hjem igjen.",
        .objectsErrorMessages =
            {
                "Det ser ikke ut til å virke",
                "Passer ikke her",
                "Det kommer ikke til å virke her",
                "Kanskje du burde prøve noe annet",
                "Denne gjenstanden har ingen virkning her",
            },
        .errorMessagesForScene2 =
            {
                "Jeg burde gå tilbake og se etter igjen",
                "Har jeg oversett noe?",
                "Å! Jeg tror jeg har glemt noe",
                "Jeg tror jeg overså skiltet utenfor",
            },
        .errorMessagesForOneWord =
            {
                "Prøv igjen",
                "Feil gjetning",
                "Tenk deg bedre om",
                "Prøv en gang til",
            },
        .errorMessagesForBoat =
            {
                "Reparer de defekte ledningene først",
                "Den starter ikke før ledningene er reparert",
                "Jeg kan bruke en av gjenstandene mine",
            },
        .helpMessages =
            {
                {"Help Message 1", "Trykk på hjem-knappen for å komme til lydinnstillingene og velge et annet språk under Alternativer"},
                {"Help Message 2", "Trykk på interessante steder for å samle nyttige hint og gjenstander"},
                {"Help Message 3", "Trykk for å åpne eller lukke gjenstandsboksen. Åpne den for å se gjenstandene dine, eventyrdagboken og minnekartet"},
                {"Help Message 4", "Trykk på eventyrdagboken for å se viktig informasjon som du har samlet i løpet av spillet"},
                {"Help Message 5", "Trykk på gjenstander i gjenstandsboksen for å velge dem og bruke dem i spillet"},
                {"Help Message 6", "Trykk i retningen du vil gå. Trykk på tilbakepilen for å gå tilbake"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Du låste opp kisten"},
                {"House Door Opened", "Oi! Aldri døm et hus etter utseendet"},
                {"Ancient Box Unlocked", "Å! Denne edelsteinen får øynene mine til å glitre"},
                {"Owl Statue Cabin Opened", "Jeg skvetter når jeg ser statuen der"},
                {"Dinning Room Almirah Opened", "Du låste opp skapet"},
                {"Bucket Fixed", "Hanken er festet til bøtta"},
                {"Mid Corridor Door", "Veien til lagerrommet er åpen nå"},
                {"Study Room Door", "Døren er åpnet"},
                {"Bed Drawer Opened", "La oss se hva som er i skuffen"},
                {"Bathroom Panel", "Du plasserte skinnene riktig"},
                {"Store Room Dice Box", "Det ligger en pensel inni"},
                {"Store Room Long Cabin", "Dette ser ut til å være veien til bakgården"},
                {"Sharp Knife Message", "Du skar over snoren med en kniv"},
                {"Animal Logic Box", "Trekassen åpner seg med riktig rekkefølge"},
                {"Store Room Rusty Box", "Du åpnet en gammel kasse med en rusten nøkkel"},
                {"Planks Smashed", "Du slo i stykker treplankene"},
                {"Esoteric Symbols", "Esoteriske symboler risset inn på innsiden av en trestamme"},
                {"Jungle Owl Statue", "Du kan gå videre"},
                {"Red Gemstone Missing", "Den røde edelsteinen mangler"},
                {"Blue Gemstone Missing", "Den blå edelsteinen mangler"},
                {"Mouth Opened", "Jeg visste at det kunne være noe i munnen dens"},
                {"Candle Oil Painting", "Dette kunstverket var dekket av støv"},
                {"Bucket Into The Well", "Du kaster bøtta ned i vannet"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "En sikring er satt inn. Du lyste opp hulen"},
                {"Ladder Placed", "Nå kan du få tak i et skinnende anheng"},
                {"Symbol Match", "Du fant to like tegn"},
                {"Symbol Mismatch", "Tegnene var ikke like"},
                {"Buttons Locked", "Knappene virker ikke. Jeg tror jeg har oversett noe tidligere"},
                {"Wires Fixed", "Du reparerte ledningene med gaffateip"},
                {"Key Inserted", "Trykk på nøkkelen for å starte motoren"},
                {"Map Missing Message", "Det virker som om du glemmer noe"},
                {"The End", "Du startet båten"},
                {"Voice", "Men plutselig hører du en stemme"},
                {"Mom Voice", "Våkn opp, gutten min, våkn opp. Stå opp nå, du kommer for sent. Kom deg ut av drømmene dine"},
                {"Boy Voice", "Å, mamma! Du avbrøt drømmen min. Dette mysteriet forble uløst"},
                {"Continued", "Fortsettelse følger..."},
            },
        .progress = {.prefix = "Puslespillet løst ", .suffix = " Av 5"},
        .langScene1 =
            {
                {"Number", "Velkommen til hus nr. 805"},
                {"Tree", "For et enormt, skummelt tre"},
                {"House", "Dette huset kan være fullt av mysterier"},
                {"Mystery Box", "Et stjerneformet avtrykk er felt inn i kisten"},
                {"Motor Boat Key", "Du plukket opp en motorbåtnøkkel"},
                {"Map", "Du har lagt dette kartet i eventyrdagboken din"},
            },
        .langScene2 =
            {
                {"Locked Door", "Denne døren er sikret med en kode"},
            },
        .langHallScene =
            {
                {"Door Close", "Døren til spisestuen er åpnet"},
                {"Vase", "En liten, tom blomstervase"},
                {"Ancient Box", "Et antikt smykkeskrin ved siden av en liten, tom blomstervase"},
                {"Red Gemstone", "Du plukket opp den røde edelsteinen"},
                {"Cabin Scene", "Det trengs et mønster for å låse den opp"},
                {"Owl Statue", "Hvorfor står det en uglestatue her?"},
                {"Painting Scene", "Dette bildet forteller noe."},
                {AnyOf{"Left Clock", "Right Clock"}, "Hva kan disse fargene bety?"},
            },
        .langDinningScene =
            {
                {"Door Close", "Døren til kjøkkenet er åpnet"},
                {"Table", "Jeg er ikke sulten"},
                {"Locked Almirah", "Jeg trenger en nøkkel til den forsølvede låsen"},
                {"Window", "Å! Det tordner ute"},
                {"Flashlight", "En nyttig lommelykt"},
                {"Bonsy Tree", "For et vakkert bonsaitre!"},
                {"Rusty Key", "Det er en gammel, rusten nøkkel"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "En veldig skarp kniv"},
                {"Vegetables", "En ekspert må ha hakket disse grønnsakene"},
                {"Bucket", "Hanken mangler"},
                {"Window", "En kjølig bris kommer inn gjennom vinduet"},
                {"Fridge Scene", "Merkelig! Hvorfor er disse tingene plassert her?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "Døren til soverommet er åpnet"},
            },
        .langBedroomScene =
            {
                {"Door Close", "Døren til badet er åpnet"},
                {"Flower Impression", "Et blomsterformet avtrykk er felt inn i kommoden"},
                {"Drawer", "Denne skuffen er låst"},
                {"Golden Cube", "Jeg vet hvor den skal"},
                {"Drawer 2", "En skuff"},
                {"Painting Scene", "Oi! For et vakkert kunstverk"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "En ren vask"},
                {"Silver Key", "Du tar en forsølvet nøkkel"},
                {"Box", "Et låst panel"},
                {"Towel Numbers", "Hvorfor er det sydd fargede merker på håndkleet?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "En vakker blomsterpotte"},
                {"Close Door", "Jeg trenger en fargekode for å låse opp denne døren"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "Vogna er tom"},
                {"Cube System", "Noe mangler her"},
                {"Paint Brush", "Du plukket opp en pensel"},
                {"Long Cabin", "Det må være noe bak her"},
                {"Teddy Bear", "En støvete teddybjørn"},
                {"Wall Box Scene", "Den er låst"},
                {"Panel Box", "Dette panelet er bundet fast med snor"},
                {"Mid Box Scene", "Disse mønstrene symboliserer noe"},
                {"Flower Base", "Du plukket opp en blomstersokkel"},
                {"Rusty Box", "En gammel kasse med en rusten lås"},
                {"Hammer", "En hammer! Med den kan jeg slå i stykker noe"},
                {"Fan", "Det ser ut som den ikke har vært brukt på lenge"},
            },
        .langJungleScene =
            {
                {"Darkness", "For mørkt til å se inn i trestammen"},
                {"Blue Gemstone", "Du fant en sjelden blå edelstein"},
                {"Planks", "Hva er det som skinner under treplankene?"},
                {"L-Key", "Du plukket opp en unbrakonøkkel"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "Det er en tom plass på steinsokkelen"},
                {"Mid Statue", "Veien er sperret av vokterstatuen"},
                {"Eyes", "Statuen ser ufullstendig ut"},
                {"Green Gemstone", "En grønn edelstein er satt inn i pannen dens"},
                {"Mouth Shut", "Det kan være noe gjemt i munnen dens"},
                {"Fuse", "Du tar en elektrisk sikring"},
            },
        .langWellJungleScene =
            {
                {"Well", "Det flyter roser der nede. Jeg trenger noe for å få dem opp"},
                {"Roses", "Du fikk de røde rosene"},
                {"Dirt", "Mye støv dekker denne enorme steinen"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "Døren er låst"},
                {"Windows", "Hva er det der inne?"},
                {"Extra Way", "Det finnes ingen annen vei ut herfra"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "En vei inn i hulen er åpnet"},
                {"Lights Off", "Det er ikke lys i hulen. La oss reparere strømforsyningen"},
                {"Electric Box", "Dette sikringsskapet styrer strømmen i hulen"},
                {"Fuse Missing", "En sikring mangler"},
                {"Bucket Handle", "Et tau er bundet til en bøttehank"},
                {"Stone Statue", "Et vakkert kunstverk"},
                {"Rusty Bags", "Mange hengende sekker"},
                {"Electric Box Fixed", "Sikringen er satt inn. Hulen er opplyst"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "Disse lysene gløder så sterkt"},
                {"Cave Statue", "En høy statue med et skinnende anheng, men jeg når ikke opp"},
                {"Star Pendant Hanging", "Et glødende stjerneanheng"},
                {"Star Pendant", "Du plukket opp et stjerneanheng"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Du plukket opp en stige"},
                {"Ignition", "Den kan ikke startes uten nøkkel"},
                {"Broken Wire", "Motoren starter ikke før ledningen er reparert"},
                {"Fixed Wire", "Nå kan du starte båten"},
                {"Key Inserted", "Du satte inn en nøkkel"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "Arbeidsrommet er låst. Det trengs en unbrakonøkkel"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "Jeg elsker bøker, men har ikke tid til å lese dem"},
                {"Book Cabin", "Det ligger noen mapper der"},
                {"Photo Frame", "Et vakkert bilde"},
                {"Code Block", "Disse strekene er tegnet i en bestemt rekkefølge"},
                {"Duct Tape", "Du la gaffateip i gjenstandsboksen din"},
            },
        .buttons =
            {
                {"Start", "Begynne"},
                {"Continue", "Fortsette"},
                {"Help", "Hjelp"},
                {"Options", "Alternativer"},
            },
        .saveFailures =
            {
                {"Title", "Fremdriften er ikke lagret"},
                {"Disk Full", "Fremdriften kan ikke lagres fordi disken er full."},
                {"Cannot Write", "Fremdriften kan ikke lagres fordi det ikke går an å skrive til spillets mappe eller fil."},
                {"In Use", "Fremdriften kan ikke lagres fordi et annet program bruker spillets fil."},
                {"Damaged", "Fremdriften kan ikke lagres fordi spillets fil er skadet."},
            },
    };
}
// clang-format on

}  // namespace game
