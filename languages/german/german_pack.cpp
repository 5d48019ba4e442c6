// The German texts. Keys and the order of every list follow the English pack.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData germanPackData() {
    // The initializers name their fields, and C++ requires them in the order PackData declares
    // them; a field left out would still compile and just take its default, so a dropped list
    // gives no error. The story is one string: adjacent literals are joined with nothing between
    // them, so each sentence but the last ends in its own blank. The progress prefix ends in a
    // blank and the suffix starts with one, so 3 between them reads "Puzzle gelöst 3 Von 5". The
    // repeated one-word error keeps that list at four entries, so the positions after it do not
    // shift.
    return PackData{
        .id = "german",
        .oneWord = "Vermutung ein Wort",
        .objectNames =
            {
                {"Rusty Key", "Rostiger Schlüssel"},
                {"Flashlight", "Taschenlampe"},
                {"Sharp Knife", "Scharfes Messer"},
                {"Bucket", "Eimer"},
                {"Red Gemstone", "Roter Edelstein"},
                {"Owl Statue", "Eulenstatue"},
                {"Duct Tape", "Panzerband"},
                {"Golden Cube", "Goldener Würfel"},
                {"Silver Key", "Silberschlüssel"},
                {"Flower Base", "Blumensockel"},
                {"Paint Brush", "Pinsel"},
                {"Hammer", "Hammer"},
                {"L-Key", "Inbusschlüssel"},
                {"Blue Gemstone", "Blauer Edelstein"},
                {"Fuse", "Sicherung"},
                {"Roses", "Rosen"},
                {"Bucket Handle", "Eimerhenkel"},
                {"Star Pendant", "Sternanhänger"},
                {"Ladder", "Leiter"},
                {"Motor Boat Key", "Motorbootschlüssel"},
            },
        .story =
            "Es war eine dunkle, stille und beängstigende Nacht. "
            "Ein kleiner Junge segelte ganz allein auf dem offenen Meer. "
            "Plötzlich brach ein heftiges Gewitter über sein kleines Boot herein. "
            "Blitze zuckten, der Wind heulte und riesige Wellen warfen ihn umher, bis er ohnmächtig wurde. "
            "Das Meer trug ihn durch die lange Nacht und spülte ihn an den Strand einer unbekannten Insel. "
            "Als er erwachte, war sein Boot zerstört und nicht mehr zu gebrauchen. "
            "Weit und breit war niemand, der ihm helfen konnte. "
            "Also machte er sich auf, die Insel nach allem abzusuchen, was ihn nach Hause bringen könnte.",
        .objectsErrorMessages =
            {
                "Das scheint nicht zu funktionieren",
                "Hier nicht geeignet",
                "Das klappt hier nicht",
                "Vielleicht solltest du etwas anderes versuchen",
                "Dieser Gegenstand bewirkt hier nichts",
            },
        .errorMessagesForScene2 =
            {
                "Ich sollte zurückgehen und noch einmal nachsehen",
                "Habe ich etwas übersehen?",
                "Oh! Ich glaube, ich habe etwas zurückgelassen",
                "Ich glaube, ich habe das Schild draußen übersehen",
            },
        // "Try Again" and "Try Once More" say the same in German.
        .errorMessagesForOneWord =
            {
                "Versuch es noch einmal",
                "Falsch geraten",
                "Denk genauer nach",
                "Versuch es noch einmal",
            },
        .errorMessagesForBoat =
            {
                "Repariere zuerst die defekten Kabel",
                "Es springt erst an, wenn die Kabel repariert sind",
                "Ich kann etwas aus meinem Inventar benutzen",
            },
        .helpMessages =
            {
                {"Help Message 1", "Tippe auf die Home-Taste, um die Audioeinstellungen aufzurufen und unter Optionen eine andere Sprache zu wählen"},
                {"Help Message 2", "Tippe auf interessante Stellen, um nützliche Hinweise und Gegenstände zu sammeln"},
                {"Help Message 3", "Tippe, um die Inventarbox zu öffnen oder zu schließen. Öffne sie, um dein Inventar, das Abenteuertagebuch und die Erinnerungskarte aufzurufen"},
                {"Help Message 4", "Tippe auf das Abenteuertagebuch, um wichtige Informationen aufzurufen, die du im Laufe des Spiels gesammelt hast"},
                {"Help Message 5", "Tippe auf Gegenstände in deiner Inventarbox, um sie auszuwählen und im Spiel zu benutzen"},
                {"Help Message 6", "Tippe in die Richtung, in die du gehen möchtest. Tippe auf den Zurück-Pfeil, um zurückzugehen"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Du hast die Truhe geöffnet"},
                {"House Door Opened", "Wow! Beurteile ein Haus nie nach seinem Äußeren"},
                {"Ancient Box Unlocked", "Oh! Dieser Edelstein lässt meine Augen funkeln"},
                {"Owl Statue Cabin Opened", "Ich bin verblüfft, die Statue dort zu sehen"},
                {"Dinning Room Almirah Opened", "Du hast den Schrank geöffnet"},
                {"Bucket Fixed", "Der Henkel ist am Eimer befestigt"},
                {"Mid Corridor Door", "Der Weg zum Abstellraum ist jetzt frei"},
                {"Study Room Door", "Tür geöffnet"},
                {"Bed Drawer Opened", "Mal sehen, was in der Schublade ist"},
                {"Bathroom Panel", "Du hast die Schienen richtig zugeordnet"},
                {"Store Room Dice Box", "Darin liegt ein Pinsel"},
                {"Store Room Long Cabin", "Das scheint der Weg in den Hinterhof zu sein"},
                {"Sharp Knife Message", "Du hast die Schnur mit einem Messer durchgeschnitten"},
                {"Animal Logic Box", "Die Holzkiste öffnet sich mit der richtigen Reihenfolge"},
                {"Store Room Rusty Box", "Du hast eine alte Kiste mit einem rostigen Schlüssel geöffnet"},
                {"Planks Smashed", "Du hast die Holzbretter zerschlagen"},
                {"Esoteric Symbols", "Esoterische Symbole, eingeritzt im Inneren eines Baumstamms"},
                {"Jungle Owl Statue", "Du kannst weitergehen"},
                {"Red Gemstone Missing", "Der rote Edelstein fehlt"},
                {"Blue Gemstone Missing", "Der blaue Edelstein fehlt"},
                {"Mouth Opened", "Ich wusste doch, dass in ihrem Mund etwas sein könnte"},
                {"Candle Oil Painting", "Dieses Kunstwerk war mit Staub bedeckt"},
                {"Bucket Into The Well", "Du wirfst den Eimer ins Wasser"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "Eine Sicherung ist eingesetzt. Du hast die Höhle erleuchtet"},
                {"Ladder Placed", "Jetzt kannst du einen glänzenden Anhänger holen"},
                {"Symbol Match", "Du hast zwei gleiche Zeichen gefunden"},
                {"Symbol Mismatch", "Die Zeichen passen nicht zusammen"},
                {"Buttons Locked", "Die Tasten funktionieren nicht. Ich glaube, ich habe vorhin etwas übersehen"},
                {"Wires Fixed", "Du hast die Kabel mit Panzerband repariert"},
                {"Key Inserted", "Tippe auf den Schlüssel, um den Motor zu starten"},
                {"Map Missing Message", "Es scheint, als würdest du etwas zurücklassen"},
                {"The End", "Du hast das Boot gestartet"},
                {"Voice", "Doch plötzlich hörst du eine Stimme"},
                {"Mom Voice", "Wach auf, mein Sohn, wach auf. Steh endlich auf, du kommst noch zu spät. Komm raus aus deinen Träumen"},
                {"Boy Voice", "Oh Mama! Du hast meinen Traum unterbrochen. Dieses Rätsel bleibt ungelöst"},
                {"Continued", "Fortsetzung folgt..."},
            },
        .progress = {.prefix = "Puzzle gelöst ", .suffix = " Von 5"},
        .langScene1 =
            {
                {"Number", "Willkommen im Haus Nr. 805"},
                {"Tree", "Was für ein riesiger, unheimlicher Baum"},
                {"House", "Dieses Wendrel könnte voller Geheimnisse sein"},
                {"Mystery Box", "In die Truhe ist eine Sternform eingelassen"},
                {"Motor Boat Key", "Du hast einen Motorbootschlüssel aufgehoben"},
                {"Map", "Du hast diese Karte deinem Abenteuertagebuch hinzugefügt"},
            },
        .langScene2 =
            {
                {"Locked Door", "Diese Tür ist mit einem Zahlencode gesichert"},
            },
        .langHallScene =
            {
                {"Door Close", "Esszimmertür geöffnet"},
                {"Vase", "Eine kleine, leere Blumenvase"},
                {"Ancient Box", "Ein antikes Schmuckkästchen neben einer kleinen, leeren Blumenvase"},
                {"Red Gemstone", "Du hast den roten Edelstein aufgehoben"},
                {"Cabin Scene", "Zum Öffnen wird ein Muster benötigt"},
                {"Owl Statue", "Warum steht hier eine Eulenstatue?"},
                {"Painting Scene", "Dieses Bild enthält eine Botschaft."},
                {AnyOf{"Left Clock", "Right Clock"}, "Was bedeuten diese Farben wohl?"},
            },
        .langDinningScene =
            {
                {"Door Close", "Küchentür geöffnet"},
                {"Table", "Ich habe keinen Hunger"},
                {"Locked Almirah", "Ich brauche einen Schlüssel für das versilberte Schloss"},
                {"Window", "Oh! Draußen donnert es"},
                {"Flashlight", "Eine nützliche Taschenlampe"},
                {"Bonsy Tree", "Was für ein schöner Bonsai!"},
                {"Rusty Key", "Das ist ein alter, rostiger Schlüssel"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "Ein sehr scharfes Messer"},
                {"Vegetables", "Dieses Gemüse hat wohl ein Profi geschnitten"},
                {"Bucket", "Der Henkel fehlt"},
                {"Window", "Eine kühle Brise weht durchs Fenster herein"},
                {"Fridge Scene", "Seltsam! Wozu liegen diese Dinge wohl hier?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "Schlafzimmertür geöffnet"},
            },
        .langBedroomScene =
            {
                {"Door Close", "Badezimmertür geöffnet"},
                {"Flower Impression", "In die Kommode ist eine Blumenform eingelassen"},
                {"Drawer", "Diese Schublade ist verschlossen"},
                {"Golden Cube", "Ich weiß, wohin das gehört"},
                {"Drawer 2", "Eine Schublade"},
                {"Painting Scene", "Wow! Was für ein schönes Kunstwerk"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "Ein sauberes Waschbecken"},
                {"Silver Key", "Du nimmst einen versilberten Schlüssel"},
                {"Box", "Eine verschlossene Klappe"},
                {"Towel Numbers", "Warum sind farbige Aufnäher auf das Handtuch genäht?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "Ein schöner Blumentopf"},
                {"Close Door", "Ich brauche einen Farbcode, um diese Tür zu öffnen"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "Der Wagen ist leer"},
                {"Cube System", "Hier fehlt etwas"},
                {"Paint Brush", "Du hast einen Pinsel aufgehoben"},
                {"Long Cabin", "Dahinter muss etwas sein"},
                {"Teddy Bear", "Ein verstaubter Teddybär"},
                {"Wall Box Scene", "Es ist verschlossen"},
                {"Panel Box", "Diese Klappe ist mit einer Schnur zugebunden"},
                {"Mid Box Scene", "Diese Muster bedeuten etwas"},
                {"Flower Base", "Du hast einen Blumensockel aufgehoben"},
                {"Rusty Box", "Eine alte Kiste mit einem rostigen Schloss"},
                {"Hammer", "Ein Hammer! Damit kann ich etwas zerschlagen"},
                {"Fan", "Sieht aus, als wäre er lange nicht benutzt worden"},
            },
        .langJungleScene =
            {
                {"Darkness", "Zu dunkel, um in den Baumstamm zu sehen"},
                {"Blue Gemstone", "Du hast einen seltenen blauen Edelstein gefunden"},
                {"Planks", "Was glänzt da unter den Holzbrettern?"},
                {"L-Key", "Du hast einen Inbusschlüssel aufgehoben"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "Auf dem Steinsockel ist ein freier Platz"},
                {"Mid Statue", "Die Wächterstatue versperrt diesen Weg"},
                {"Eyes", "Die Statue scheint unvollständig zu sein"},
                {"Green Gemstone", "In ihrer Stirn sitzt ein grüner Edelstein"},
                {"Mouth Shut", "In ihrem Mund könnte etwas versteckt sein"},
                {"Fuse", "Du nimmst eine elektrische Sicherung"},
            },
        .langWellJungleScene =
            {
                {"Well", "Da unten treiben Rosen. Ich brauche etwas, um sie herauszuholen"},
                {"Roses", "Du hast die roten Rosen bekommen"},
                {"Dirt", "Dieser riesige Felsen ist mit viel Staub bedeckt"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "Die Tür ist verschlossen"},
                {"Windows", "Was ist wohl drinnen?"},
                {"Extra Way", "Hier gibt es keinen anderen Ausweg"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "Ein Weg in die Höhle ist offen"},
                {"Lights Off", "In der Höhle gibt es kein Licht. Reparieren wir die Stromversorgung"},
                {"Electric Box", "Diese Schalttafel steuert den Strom der Höhle"},
                {"Fuse Missing", "Eine Sicherung fehlt"},
                {"Bucket Handle", "Ein Seil ist an einen Eimerhenkel gebunden"},
                {"Stone Statue", "Ein schönes Kunstwerk"},
                {"Rusty Bags", "Viele hängende Säcke"},
                {"Electric Box Fixed", "Sicherung eingesetzt. Die Höhle ist erleuchtet"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "Diese Lichter leuchten so hell"},
                {"Cave Statue", "Eine hohe Statue trägt einen glänzenden Anhänger, aber ich komme nicht heran"},
                {"Star Pendant Hanging", "Ein leuchtender Sternanhänger"},
                {"Star Pendant", "Du hast einen Sternanhänger aufgehoben"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Du hast eine Leiter aufgehoben"},
                {"Ignition", "Ohne Schlüssel springt der Motor nicht an"},
                {"Broken Wire", "Der Motor springt erst an, wenn das Kabel repariert ist"},
                {"Fixed Wire", "Jetzt kannst du das Boot starten"},
                {"Key Inserted", "Du hast einen Schlüssel eingesteckt"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "Das Arbeitszimmer ist verschlossen. Ein Inbusschlüssel wird benötigt"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "Ich liebe Bücher, habe aber keine Zeit, sie zu lesen"},
                {"Book Cabin", "Hier liegen ein paar Akten"},
                {"Photo Frame", "Ein schönes Bild"},
                {"Code Block", "Diese Striche sind in einer bestimmten Reihenfolge gezeichnet"},
                {"Duct Tape", "Du hast Panzerband in deine Inventarbox gelegt"},
            },
        .buttons =
            {
                {"Start", "Anfang"},
                {"Continue", "Fortsetzen"},
                {"Help", "Hilfe"},
                {"Options", "Optionen"},
            },
        .saveFailures =
            {
                {"Title", "Fortschritt nicht gespeichert"},
                {"Disk Full", "Der Fortschritt kann nicht gespeichert werden, weil der Datenträger voll ist."},
                {"Cannot Write", "Der Fortschritt kann nicht gespeichert werden, weil der Ordner oder die Datei des Spiels nicht beschreibbar ist."},
                {"In Use", "Der Fortschritt kann nicht gespeichert werden, weil ein anderes Programm die Datei des Spiels verwendet."},
                {"Damaged", "Der Fortschritt kann nicht gespeichert werden, weil die Datei des Spiels beschädigt ist."},
            },
    };
}
// clang-format on

}  // namespace game
