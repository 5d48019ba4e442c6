// The Dutch texts: the English pack's keys and order, every text in Dutch.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData dutchPackData() {
    // In the plain message lists the comma after each text matters: without it two neighbouring
    // literals join, so "Fout geraden" and "Denk beter na" would become one message and the list
    // would be one shorter, with no compile error. The blanks in .progress are part of the text:
    // with 3 between prefix and suffix it reads "Puzzel opgelost 3 Van 5". "Key Inserted" stands
    // in two tables with different texts, an instruction to tap the key in .successMessages and a
    // report that it was inserted in .langBoatSideScene, so changing one leaves the other as it
    // was. The AnyOf entry gives both clocks one shared text.
    return PackData{
        .id = "dutch",
        .oneWord = "Raad een woord",
        .objectNames =
            {
                {"Rusty Key", "Roestige sleutel"},
                {"Flashlight", "Zaklamp"},
                {"Sharp Knife", "Scherp mes"},
                {"Bucket", "Emmer"},
                {"Red Gemstone", "Rode edelsteen"},
                {"Owl Statue", "Uilenbeeld"},
                {"Duct Tape", "Ducttape"},
                {"Golden Cube", "Gouden kubus"},
                {"Silver Key", "Zilveren sleutel"},
                {"Flower Base", "Bloemsokkel"},
                {"Paint Brush", "Penseel"},
                {"Hammer", "Hamer"},
                {"L-Key", "Inbussleutel"},
                {"Blue Gemstone", "Blauwe edelsteen"},
                {"Fuse", "Zekering"},
                {"Roses", "Rozen"},
                {"Bucket Handle", "Emmerhengsel"},
                {"Star Pendant", "Sterhanger"},
                {"Ladder", "Ladder"},
                {"Motor Boat Key", "Sleutel van de motorboot"},
            },
        .story =
            "Het was een donkere, stille en angstaanjagende nacht. "
            "Een jongen voer helemaal alleen op open zee. "
            "Plotseling brak er een hevig onweer los boven zijn kleine boot. "
            "De bliksem flitste, de wind gierde en enorme golven smeten hem heen en weer, tot hij flauwviel. "
            "De zee droeg hem door de lange nacht en spoelde hem aan op het strand van een onbekend eiland. "
            "Toen hij wakker werd, zag hij dat zijn boot zo zwaar beschadigd was dat hij niet meer te gebruiken was. "
            "Er was niemand in de buurt die hem kon helpen. "
            "Dus trok hij het eiland over, op zoek naar iets wat hem weer thuis kon brengen",
        .objectsErrorMessages =
            {
                "Dat lijkt niet te werken",
                "Hier niet geschikt",
                "Dat gaat hier niet werken",
                "Misschien moet je iets anders proberen",
                "Dit voorwerp heeft hier geen effect",
            },
        .errorMessagesForScene2 =
            {
                "Ik moet teruggaan en nog eens kijken",
                "Heb ik iets gemist?",
                "Oh! Ik denk dat ik iets vergeten ben",
                "Ik denk dat ik het bord buiten over het hoofd heb gezien",
            },
        .errorMessagesForOneWord =
            {
                "Probeer het opnieuw",
                "Fout geraden",
                "Denk beter na",
                "Probeer het nog een keer",
            },
        .errorMessagesForBoat =
            {
                "Repareer eerst de kapotte draden",
                "Hij start pas als de draden gerepareerd zijn",
                "Ik kan iets uit mijn inventaris gebruiken",
            },
        .helpMessages =
            {
                {"Help Message 1", "Tik op de homeknop om het geluid te regelen en onder Opties een andere taal te kiezen"},
                {"Help Message 2", "Tik op interessante plekken om nuttige aanwijzingen en voorwerpen te verzamelen"},
                {"Help Message 3", "Tik om de inventarisdoos te openen of te sluiten. Open hem om bij je inventaris, je avonturendagboek en je herinneringskaart te komen"},
                {"Help Message 4", "Tik op het avonturendagboek om belangrijke informatie te bekijken die je tijdens het spel hebt verzameld"},
                {"Help Message 5", "Tik op voorwerpen in je inventarisdoos om ze te kiezen en in het spel te gebruiken"},
                {"Help Message 6", "Tik in de richting waarin je wilt gaan. Tik op de terugpijl om terug te gaan"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Je hebt de kist geopend"},
                {"House Door Opened", "Wauw! Beoordeel een huis nooit op zijn buitenkant"},
                {"Ancient Box Unlocked", "Oh! Deze edelsteen laat mijn ogen stralen"},
                {"Owl Statue Cabin Opened", "Ik schrik ervan het beeld daar te zien"},
                {"Dinning Room Almirah Opened", "Je hebt de kast geopend"},
                {"Bucket Fixed", "Het hengsel zit aan de emmer"},
                {"Mid Corridor Door", "De weg naar de bergruimte is nu open"},
                {"Study Room Door", "Deur geopend"},
                {"Bed Drawer Opened", "Eens kijken wat er in de la zit"},
                {"Bathroom Panel", "Je hebt de rails goed op elkaar aangesloten"},
                {"Store Room Dice Box", "Er zit een penseel in"},
                {"Store Room Long Cabin", "Dit lijkt de weg naar de achtertuin te zijn"},
                {"Sharp Knife Message", "Je hebt het touwtje met een mes doorgesneden"},
                {"Animal Logic Box", "Het houten kistje gaat open met de juiste volgorde"},
                {"Store Room Rusty Box", "Je hebt een oude kist geopend met een roestige sleutel"},
                {"Planks Smashed", "Je hebt de houten planken kapotgeslagen"},
                {"Esoteric Symbols", "Esoterische symbolen gegraveerd in een boomstam"},
                {"Jungle Owl Statue", "Je kunt verder"},
                {"Red Gemstone Missing", "De rode edelsteen ontbreekt"},
                {"Blue Gemstone Missing", "De blauwe edelsteen ontbreekt"},
                {"Mouth Opened", "Ik wist dat er iets in zijn mond kon zitten"},
                {"Candle Oil Painting", "Dit kunstwerk zat onder het stof"},
                {"Bucket Into The Well", "Je gooit de emmer in het water"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "Er zit een zekering in. Je hebt de grot verlicht"},
                {"Ladder Placed", "Nu kun je bij een glanzende hanger"},
                {"Symbol Match", "Je hebt de tekens goed gekoppeld"},
                {"Symbol Mismatch", "Je hebt de tekens verkeerd gekoppeld"},
                {"Buttons Locked", "De knoppen werken niet. Ik heb vast iets over het hoofd gezien"},
                {"Wires Fixed", "Je hebt de draden met ducttape gerepareerd"},
                {"Key Inserted", "Tik op de sleutel om de motor te starten"},
                {"Map Missing Message", "Het lijkt erop dat je iets achterlaat"},
                {"The End", "Je hebt de boot gestart"},
                {"Voice", "Maar plotseling hoor je een stem"},
                {"Mom Voice", "Word wakker, jongen, word wakker. Sta nou op, je bent al laat. Kom uit je dromen"},
                {"Boy Voice", "Oh mam! Je hebt mijn droom onderbroken. Dit mysterie blijft onopgelost"},
                {"Continued", "Wordt vervolgd..."},
            },
        .progress = {.prefix = "Puzzel opgelost ", .suffix = " Van 5"},
        .langScene1 =
            {
                {"Number", "Welkom bij Wendrel nr. 805"},
                {"Tree", "Wat een enorme, griezelige boom"},
                {"House", "Dit huis zit misschien vol mysteries"},
                {"Mystery Box", "In de kist is een sterafdruk aangebracht"},
                {"Motor Boat Key", "Je hebt een motorbootsleutel opgepakt"},
                {"Map", "Je hebt deze kaart aan je avonturendagboek toegevoegd"},
            },
        .langScene2 =
            {
                {"Locked Door", "Deze deur is beveiligd met een code"},
            },
        .langHallScene =
            {
                {"Door Close", "De deur van de eetkamer is open"},
                {"Vase", "Een kleine lege bloemenvaas"},
                {"Ancient Box", "Een antiek juwelenkistje naast een kleine lege bloemenvaas"},
                {"Red Gemstone", "Je hebt de rode edelsteen opgepakt"},
                {"Cabin Scene", "Er is een patroon nodig om het te openen"},
                {"Owl Statue", "Waarom staat hier een uilenbeeld?"},
                {"Painting Scene", "Dit schilderij bevat een boodschap."},
                {AnyOf{"Left Clock", "Right Clock"}, "Wat zouden deze kleuren betekenen?"},
            },
        .langDinningScene =
            {
                {"Door Close", "De deur van de keuken is open"},
                {"Table", "Ik heb geen honger"},
                {"Locked Almirah", "Ik heb een sleutel nodig voor het verzilverde slot"},
                {"Window", "Oh! Het onweert buiten"},
                {"Flashlight", "Een handige zaklamp"},
                {"Bonsy Tree", "Wat een prachtige bonsaiboom!"},
                {"Rusty Key", "Het is een oude roestige sleutel"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "Een heel scherp mes"},
                {"Vegetables", "Een expert heeft deze groenten waarschijnlijk gesneden"},
                {"Bucket", "Het hengsel ontbreekt"},
                {"Window", "Er komt een koele bries door het raam"},
                {"Fridge Scene", "Vreemd! Waarom zijn deze dingen hier neergezet?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "De deur van de slaapkamer is open"},
            },
        .langBedroomScene =
            {
                {"Door Close", "De deur van de badkamer is open"},
                {"Flower Impression", "Een bloemafdruk in de kaptafel"},
                {"Drawer", "Deze la zit op slot"},
                {"Golden Cube", "Ik weet waar ik dit moet neerzetten"},
                {"Drawer 2", "Een la"},
                {"Painting Scene", "Wauw! Wat een prachtig kunstwerk"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "Een schone wastafel"},
                {"Silver Key", "Je pakt een verzilverde sleutel"},
                {"Box", "Een afgesloten paneel"},
                {"Towel Numbers", "Waarom zijn er gekleurde stickers op de handdoek genaaid?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "Een mooie bloempot"},
                {"Close Door", "Ik heb een kleurcode nodig om deze deur te openen"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "De kar is leeg"},
                {"Cube System", "Hier ontbreekt iets"},
                {"Paint Brush", "Je hebt een penseel opgepakt"},
                {"Long Cabin", "Hier moet iets achter zitten"},
                {"Teddy Bear", "Een stoffige teddybeer"},
                {"Wall Box Scene", "Het zit op slot"},
                {"Panel Box", "Dit paneel is met een touwtje vastgebonden"},
                {"Mid Box Scene", "Deze patronen betekenen iets"},
                {"Flower Base", "Je hebt een bloemsokkel opgepakt"},
                {"Rusty Box", "Een oude kist met een roestig slot"},
                {"Hammer", "Een hamer! Hiermee kan ik ergens op slaan"},
                {"Fan", "Het lijkt alsof dit al lang niet meer gebruikt is"},
            },
        .langJungleScene =
            {
                {"Darkness", "Te donker om in de boomstam te kijken"},
                {"Blue Gemstone", "Je hebt een zeldzame blauwe edelsteen gevonden"},
                {"Planks", "Wat glinstert er onder de houten planken?"},
                {"L-Key", "Je hebt een inbussleutel opgepakt"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "Er is een lege plek op de stenen sokkel"},
                {"Mid Statue", "Deze weg wordt geblokkeerd door het wachtersbeeld"},
                {"Eyes", "Het beeld lijkt onvolledig"},
                {"Green Gemstone", "Er zit een groene edelsteen in zijn voorhoofd"},
                {"Mouth Shut", "Er zit misschien iets verborgen in zijn mond"},
                {"Fuse", "Je pakt een elektrische zekering"},
            },
        .langWellJungleScene =
            {
                {"Well", "Daar beneden drijven rozen. Ik heb iets nodig om ze op te halen"},
                {"Roses", "Je hebt de rode rozen"},
                {"Dirt", "Deze enorme rots is bedekt met stof"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "De deur zit op slot"},
                {"Windows", "Wat zit er binnen?"},
                {"Extra Way", "Er is hier geen andere uitweg"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "Er is een weg naar de grot geopend"},
                {"Lights Off", "Er is geen licht in de grot. Laten we de stroomvoorziening repareren"},
                {"Electric Box", "Deze kast regelt de elektriciteit van de grot"},
                {"Fuse Missing", "Er ontbreekt een zekering"},
                {"Bucket Handle", "Een touw vastgebonden aan een emmerhengsel"},
                {"Stone Statue", "Een prachtig kunstwerk"},
                {"Rusty Bags", "Veel hangende zakken"},
                {"Electric Box Fixed", "Zekering geplaatst. De grot is verlicht"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "Wat stralen deze lichten fel"},
                {"Cave Statue", "Een hoog beeld met een glanzende hanger, maar ik kan er niet bij"},
                {"Star Pendant Hanging", "Een gloeiende sterhanger"},
                {"Star Pendant", "Je hebt een sterhanger opgepakt"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Je hebt een ladder opgepakt"},
                {"Ignition", "Zonder sleutel start hij niet"},
                {"Broken Wire", "De motor start pas als hij gerepareerd is"},
                {"Fixed Wire", "Je kunt de boot nu starten"},
                {"Key Inserted", "Je hebt een sleutel ingestoken"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "De studeerkamer is dicht. Er is een inbussleutel nodig"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "Ik hou van boeken, maar heb geen tijd om ze te lezen"},
                {"Book Cabin", "Er liggen wat mappen"},
                {"Photo Frame", "Een mooie foto"},
                {"Code Block", "Deze streken zijn in een bepaalde volgorde getekend"},
                {"Duct Tape", "Je hebt ducttape aan je inventarisdoos toegevoegd"},
            },
        .buttons =
            {
                {"Start", "Beginnen"},
                {"Continue", "Voortzetten"},
                {"Help", "Helpen"},
                {"Options", "Opties"},
            },
        .saveFailures =
            {
                {"Title", "Voortgang niet opgeslagen"},
                {"Disk Full", "De voortgang kan niet worden opgeslagen omdat de schijf vol is."},
                {"Cannot Write", "De voortgang kan niet worden opgeslagen omdat de map of het bestand van het spel niet beschrijfbaar is."},
                {"In Use", "De voortgang kan niet worden opgeslagen omdat een ander programma het bestand van het spel gebruikt."},
                {"Damaged", "De voortgang kan niet worden opgeslagen omdat het bestand van het spel beschadigd is."},
            },
    };
}
// clang-format on

}  // namespace game
