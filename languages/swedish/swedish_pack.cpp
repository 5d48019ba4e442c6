// The Swedish texts. Keys and the order of every list follow the English pack.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData swedishPackData() {
    // Every call builds a new pack and returns it by value, so a caller that edits its copy leaves
    // later calls unaffected. The progress text is split around the solved word's number, and the
    // spaces inside the two literals are its only separators: for word 3, "Pussel Lös " + "3" + "
    // Of 5" reads "Pussel Lös 3 Of 5", and trimming either literal would glue the number to a
    // word. The 5 is plain text in the suffix, so a different number of puzzle words means editing
    // it here. Within a list the first equal key wins, so a repeated key further down would never
    // be reached.
    return PackData{
        .id = "swedish",
        .oneWord = "Gissa ett ord",
        .objectNames =
            {
                {"Rusty Key", "Rostig nyckel"},
                {"Flashlight", "Ficklampa"},
                {"Sharp Knife", "Vass kniv"},
                {"Bucket", "Hink"},
                {"Red Gemstone", "Röd ädelsten"},
                {"Owl Statue", "Ugglestaty"},
                {"Duct Tape", "Silvertejp"},
                {"Golden Cube", "Guldkub"},
                {"Silver Key", "Silvernyckel"},
                {"Flower Base", "Blomsockel"},
                {"Paint Brush", "Pensel"},
                {"Hammer", "Hammare"},
                {"L-Key", "Insexnyckel"},
                {"Blue Gemstone", "Blå ädelsten"},
                {"Fuse", "Säkring"},
                {"Roses", "Rosor"},
                {"Bucket Handle", "Hinkhandtag"},
                {"Star Pendant", "Stjärnhänge"},
                {"Ladder", "Stege"},
                {"Motor Boat Key", "Motorbåtsnyckel"},
            },
        .story =
            "Det var en mörk, stilla och skrämmande natt. "
            "En ung pojke seglade helt ensam på det öppna havet. "
            "Plötsligt bröt ett våldsamt åskväder ut över hans lilla båt. "
            "Blixtarna ljungade, vinden tjöt och enorma vågor kastade honom hit och dit tills han svimmade. "
            "Havet bar honom genom den långa natten och spolade upp honom på stranden av en okänd ö. "
            "När han vaknade såg han att hans båt var förstörd och helt obrukbar. "
            "Det fanns ingen där som kunde hjälpa honom. "
            "Så gav han sig ut över ön för att leta efter något som kunde föra honom hem igen.",
        .objectsErrorMessages =
            {
                "Det verkar inte fungera",
                "Passar inte här",
                "Det kommer inte att funka här",
                "Du kanske borde prova något annat",
                "Det här föremålet har ingen effekt här",
            },
        .errorMessagesForScene2 =
            {
                "Jag borde gå tillbaka och titta igen",
                "Missade jag något?",
                "Åh! Jag tror att jag har glömt något",
                "Jag tror att jag missade skylten utanför",
            },
        .errorMessagesForOneWord =
            {
                "Försök igen",
                "Fel gissning",
                "Tänk efter ordentligt",
                "Försök en gång till",
            },
        .errorMessagesForBoat =
            {
                "Laga först de trasiga ledningarna",
                "Den startar inte förrän ledningarna är lagade",
                "Jag kan använda något av mina föremål",
            },
        .helpMessages =
            {
                {"Help Message 1", "Tryck på hemknappen för att komma åt ljudinställningarna och välja ett annat språk under Alternativ"},
                {"Help Message 2", "Tryck på intressanta ställen för att samla användbara ledtrådar och föremål"},
                {"Help Message 3", "Tryck för att öppna eller stänga föremålslådan. Öppna den för att nå dina föremål, äventyrsdagboken och minneskartan"},
                {"Help Message 4", "Tryck på äventyrsdagboken för att läsa viktig information som du har samlat under spelets gång"},
                {"Help Message 5", "Tryck på föremål i föremålslådan för att välja dem och använda dem i spelet"},
                {"Help Message 6", "Tryck åt det håll du vill gå. Tryck på bakåtpilen för att gå tillbaka"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Du låste upp kistan"},
                {"House Door Opened", "Oj! Döm aldrig ett hus efter dess yttre"},
                {"Ancient Box Unlocked", "Åh! Den här ädelstenen får mina ögon att glittra"},
                {"Owl Statue Cabin Opened", "Jag hajar till när jag ser statyn där"},
                {"Dinning Room Almirah Opened", "Du låste upp skåpet"},
                {"Bucket Fixed", "Handtaget är fäst vid hinken"},
                {"Mid Corridor Door", "Vägen till förrådet är öppen nu"},
                {"Study Room Door", "Dörren öppnades"},
                {"Bed Drawer Opened", "Få se vad som finns i lådan"},
                {"Bathroom Panel", "Du placerade skenorna rätt"},
                {"Store Room Dice Box", "Där inne ligger en pensel"},
                {"Store Room Long Cabin", "Det här verkar vara vägen till bakgården"},
                {"Sharp Knife Message", "Du skar av snöret med en kniv"},
                {"Animal Logic Box", "Trälådan öppnas med rätt ordningsföljd"},
                {"Store Room Rusty Box", "Du öppnade en gammal låda med en rostig nyckel"},
                {"Planks Smashed", "Du slog sönder träplankorna"},
                {"Esoteric Symbols", "Esoteriska symboler inristade inuti en trädstam"},
                {"Jungle Owl Statue", "Du kan gå vidare"},
                {"Red Gemstone Missing", "Den röda ädelstenen saknas"},
                {"Blue Gemstone Missing", "Den blå ädelstenen saknas"},
                {"Mouth Opened", "Jag visste att det kunde finnas något i dess mun"},
                {"Candle Oil Painting", "Det här konstverket var täckt av damm"},
                {"Bucket Into The Well", "Du kastar ner hinken i vattnet"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "En säkring är isatt. Du lyste upp grottan"},
                {"Ladder Placed", "Nu kan du få tag på ett glänsande hänge"},
                {"Symbol Match", "Du hittade två likadana tecken"},
                {"Symbol Mismatch", "Tecknen var inte likadana"},
                {"Buttons Locked", "Knapparna fungerar inte. Jag tror att jag har missat något tidigare"},
                {"Wires Fixed", "Du lagade ledningarna med silvertejp"},
                {"Key Inserted", "Tryck på nyckeln för att starta motorn"},
                {"Map Missing Message", "Det verkar som att du glömmer något"},
                {"The End", "Du startade båten"},
                {"Voice", "Men plötsligt hör du en röst"},
                {"Mom Voice", "Vakna, min son, vakna. Upp med dig nu, du kommer för sent. Kom ut ur dina drömmar"},
                {"Boy Voice", "Åh, mamma! Du avbröt min dröm. Det här mysteriet förblev olöst"},
                {"Continued", "Fortsättning följer..."},
            },
        // The word puzzle's fixed wording: the total keeps the English "Of".
        .progress = {.prefix = "Pussel Lös ", .suffix = " Of 5"},
        .langScene1 =
            {
                {"Number", "Välkommen till hus nr 805"},
                {"Tree", "Vilket enormt, läskigt träd"},
                {"House", "Det här huset kan vara fullt av mysterier"},
                {"Mystery Box", "Ett stjärnformat avtryck är infällt i kistan"},
                {"Motor Boat Key", "Du plockade upp en motorbåtsnyckel"},
                {"Map", "Du har lagt till den här kartan i din äventyrsdagbok"},
            },
        .langScene2 =
            {
                {"Locked Door", "Den här dörren är låst med en kod"},
            },
        .langHallScene =
            {
                {"Door Close", "Dörren till matsalen är öppnad"},
                {"Vase", "En liten tom blomvas"},
                {"Ancient Box", "Ett antikt smyckeskrin bredvid en liten tom blomvas"},
                {"Red Gemstone", "Du plockade upp den röda ädelstenen"},
                {"Cabin Scene", "Det krävs ett mönster för att låsa upp den"},
                {"Owl Statue", "Varför står det en ugglestaty här?"},
                {"Painting Scene", "Den här bilden förmedlar ett budskap."},
                {AnyOf{"Left Clock", "Right Clock"}, "Vad kan de här färgerna betyda?"},
            },
        .langDinningScene =
            {
                {"Door Close", "Dörren till köket är öppnad"},
                {"Table", "Jag är inte hungrig"},
                {"Locked Almirah", "Jag behöver en nyckel för att låsa upp det försilvrade låset"},
                {"Window", "Åh! Det åskar ute"},
                {"Flashlight", "En användbar ficklampa"},
                {"Bonsy Tree", "Vilket vackert bonsaiträd!"},
                {"Rusty Key", "Det är en gammal rostig nyckel"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "En mycket vass kniv"},
                {"Vegetables", "En expert måste ha hackat de här grönsakerna"},
                {"Bucket", "Handtaget saknas"},
                {"Window", "En sval bris kommer in genom fönstret"},
                {"Fridge Scene", "Konstigt! Varför har de här sakerna placerats här?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "Dörren till sovrummet är öppnad"},
            },
        .langBedroomScene =
            {
                {"Door Close", "Dörren till badrummet är öppnad"},
                {"Flower Impression", "Ett blomformat avtryck är infällt i byrån"},
                {"Drawer", "Den här lådan är låst"},
                {"Golden Cube", "Jag vet var den ska sitta"},
                {"Drawer 2", "En byrålåda"},
                {"Painting Scene", "Oj! Vilket vackert konstverk"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "Ett rent handfat"},
                {"Silver Key", "Du tar en försilvrad nyckel"},
                {"Box", "En låst panel"},
                {"Towel Numbers", "Varför är färgade märken fastsydda på handduken?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "En vacker blomkruka"},
                {"Close Door", "Jag behöver en färgkod för att låsa upp den här dörren"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "Vagnen är tom"},
                {"Cube System", "Något saknas här"},
                {"Paint Brush", "Du plockade upp en pensel"},
                {"Long Cabin", "Det måste finnas något bakom det här"},
                {"Teddy Bear", "En dammig nallebjörn"},
                {"Wall Box Scene", "Den är låst"},
                {"Panel Box", "Den här panelen är fastbunden med snöre"},
                {"Mid Box Scene", "De här mönstren symboliserar något"},
                {"Flower Base", "Du plockade upp en blomsockel"},
                {"Rusty Box", "En gammal låda med ett rostigt lås"},
                {"Hammer", "En hammare! Med den kan jag slå sönder något"},
                {"Fan", "Det verkar som om den inte har använts på länge"},
            },
        .langJungleScene =
            {
                {"Darkness", "För mörkt för att se in i trädstammen"},
                {"Blue Gemstone", "Du hittade en sällsynt blå ädelsten"},
                {"Planks", "Vad är det som glänser under träplankorna?"},
                {"L-Key", "Du plockade upp en insexnyckel"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "Det finns en tom plats på stenpiedestalen"},
                {"Mid Statue", "Vägen blockeras av väktarstatyn"},
                {"Eyes", "Statyn verkar ofullständig"},
                {"Green Gemstone", "En grön ädelsten sitter i dess panna"},
                {"Mouth Shut", "Det kan finnas något gömt i dess mun"},
                {"Fuse", "Du tar en elektrisk säkring"},
            },
        .langWellJungleScene =
            {
                {"Well", "Det flyter rosor där nere. Jag behöver något för att få upp dem"},
                {"Roses", "Du fick de röda rosorna"},
                {"Dirt", "Mycket damm täcker den här enorma klippan"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "Dörren är låst"},
                {"Windows", "Vad finns där inne?"},
                {"Extra Way", "Det finns ingen annan väg ut härifrån"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "En väg in i grottan har öppnats"},
                {"Lights Off", "Det finns inget ljus i grottan. Dags att laga strömförsörjningen"},
                {"Electric Box", "Den här elcentralen styr strömmen i grottan"},
                {"Fuse Missing", "En säkring saknas"},
                {"Bucket Handle", "Ett rep är knutet vid ett hinkhandtag"},
                {"Stone Statue", "Ett vackert konstverk"},
                {"Rusty Bags", "Många hängande säckar"},
                {"Electric Box Fixed", "Säkringen är isatt. Grottan är upplyst"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "De här lamporna lyser så starkt"},
                {"Cave Statue", "En hög staty bär ett glänsande hänge, men jag når inte upp"},
                {"Star Pendant Hanging", "Ett glödande stjärnhänge"},
                {"Star Pendant", "Du plockade upp ett stjärnhänge"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Du plockade upp en stege"},
                {"Ignition", "Den kan inte startas utan nyckel"},
                {"Broken Wire", "Motorn startar inte förrän ledningen är lagad"},
                {"Fixed Wire", "Nu kan du starta båten"},
                {"Key Inserted", "Du satte i en nyckel"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "Arbetsrummet är låst. Det krävs en insexnyckel"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "Jag älskar böcker men har inte tid att läsa dem"},
                {"Book Cabin", "Här finns några pärmar"},
                {"Photo Frame", "En vacker bild"},
                {"Code Block", "De här strecken är ritade i en viss ordning"},
                {"Duct Tape", "Du lade silvertejp i din föremålslåda"},
            },
        .buttons =
            {
                {"Start", "Börja"},
                {"Continue", "Fortsätta"},
                {"Help", "Hjälpa"},
                {"Options", "Alternativ"},
            },
        .saveFailures =
            {
                {"Title", "Framstegen sparades inte"},
                {"Disk Full", "Framstegen kan inte sparas eftersom disken är full."},
                {"Cannot Write", "Framstegen kan inte sparas eftersom det inte går att skriva till spelets mapp eller fil."},
                {"In Use", "Framstegen kan inte sparas eftersom ett annat program använder spelets fil."},
                {"Damaged", "Framstegen kan inte sparas eftersom spelets fil är skadad."},
            },
    };
}
// clang-format on

}  // namespace game
