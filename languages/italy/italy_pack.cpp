// The Italian texts. Keys and the order of every list follow the English pack.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData italyPackData() {
    // Only the right-hand texts are translated; the left-hand keys stay in English, odd spellings
    // such as "Dinning" included, because they have to match the other packs. A key is unique only
    // within its own list: "Key Inserted" asks the player to tap the key in successMessages but
    // reports the key going in under langBoatSideScene, so an edit to one must not be copied to
    // the other. AnyOf gives the left and right clocks one shared text. With 3 between prefix and
    // suffix, progress reads "Puzzle risolto3 di 5", unlike the German pack, whose prefix ends in
    // a blank.
    return PackData{
        .id = "italy",
        .oneWord = "Indovina una parola",
        .objectNames =
            {
                {"Rusty Key", "Chiave arrugginita"},
                {"Flashlight", "Torcia"},
                {"Sharp Knife", "Coltello affilato"},
                {"Bucket", "Secchio"},
                {"Red Gemstone", "Gemma rossa"},
                {"Owl Statue", "Statua del gufo"},
                {"Duct Tape", "Nastro adesivo"},
                {"Golden Cube", "Cubo d'oro"},
                {"Silver Key", "Chiave d'argento"},
                {"Flower Base", "Base floreale"},
                {"Paint Brush", "Pennello"},
                {"Hammer", "Martello"},
                {"L-Key", "Chiave a brugola"},
                {"Blue Gemstone", "Gemma blu"},
                {"Fuse", "Fusibile"},
                {"Roses", "Rose"},
                {"Bucket Handle", "Manico del secchio"},
                {"Star Pendant", "Ciondolo a stella"},
                {"Ladder", "Scala"},
                {"Motor Boat Key", "Chiave del motoscafo"},
            },
        .story =
            "Era una notte buia, immobile e spaventosa. "
            "Un ragazzino navigava tutto solo in mare aperto. "
            "All'improvviso un violento temporale si abbatté sulla sua piccola barca. "
            "I lampi squarciavano il cielo, il vento ululava e onde enormi lo sballottavano, finché svenne. "
            "Il mare lo trascinò per tutta la lunga notte e lo depose sulla riva di un'isola sconosciuta. "
            "Quando si svegliò, trovò la sua barca distrutta e ormai inservibile. "
            "Intorno non c'era nessuno che potesse aiutarlo. "
            "Così partì attraverso l'isola, in cerca di qualsiasi cosa potesse riportarlo a casa.",
        .objectsErrorMessages =
            {
                "Non sembra funzionare",
                "Non è adatto qui",
                "Qui non funzionerà",
                "Forse dovresti provare qualcos'altro",
                "Questo oggetto qui non ha alcun effetto",
            },
        .errorMessagesForScene2 =
            {
                "Dovrei tornare indietro e guardare di nuovo",
                "Mi sono perso qualcosa?",
                "Oh! Credo di aver dimenticato qualcosa",
                "Credo di non aver notato il cartello fuori",
            },
        // "Try Again" and "Try Once More" say the same in Italian.
        .errorMessagesForOneWord =
            {
                "Riprova",
                "Tentativo sbagliato",
                "Pensaci meglio",
                "Riprova",
            },
        .errorMessagesForBoat =
            {
                "Prima ripara i fili difettosi",
                "Non partirà finché i fili non saranno riparati",
                "Posso usare qualcosa dal mio inventario",
            },
        .helpMessages =
            {
                {"Help Message 1", "Tocca il pulsante Home per accedere ai controlli audio e scegliere un'altra lingua in Opzioni"},
                {"Help Message 2", "Tocca i punti interessanti per raccogliere indizi utili e oggetti"},
                {"Help Message 3", "Tocca per aprire o chiudere la scatola dell'inventario. Aprila per accedere al tuo inventario, al diario d'avventura e alla mappa della memoria"},
                {"Help Message 4", "Tocca il diario d'avventura per consultare le informazioni importanti che hai raccolto durante il gioco"},
                {"Help Message 5", "Tocca gli oggetti nella scatola dell'inventario per selezionarli e usarli nel gioco"},
                {"Help Message 6", "Tocca nella direzione in cui vuoi andare. Tocca la freccia indietro per tornare indietro"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Hai aperto il forziere"},
                {"House Door Opened", "Wow! Mai giudicare un Wendrel dal suo aspetto esteriore"},
                {"Ancient Box Unlocked", "Oh! Questa gemma mi fa brillare gli occhi"},
                {"Owl Statue Cabin Opened", "Sono sorpreso di vedere la statua lì"},
                {"Dinning Room Almirah Opened", "Hai aperto l'armadio"},
                {"Bucket Fixed", "Il manico è attaccato al secchio"},
                {"Mid Corridor Door", "Ora la strada per il ripostiglio è aperta"},
                {"Study Room Door", "Porta aperta"},
                {"Bed Drawer Opened", "Vediamo cosa c'è nel cassetto"},
                {"Bathroom Panel", "Hai allineato correttamente le sbarre"},
                {"Store Room Dice Box", "Dentro c'è un pennello"},
                {"Store Room Long Cabin", "Sembra la strada per il cortile sul retro"},
                {"Sharp Knife Message", "Hai tagliato lo spago con un coltello"},
                {"Animal Logic Box", "La scatola di legno si apre con la sequenza corretta"},
                {"Store Room Rusty Box", "Hai aperto una vecchia scatola con una chiave arrugginita"},
                {"Planks Smashed", "Hai sfondato le assi di legno"},
                {"Esoteric Symbols", "Simboli esoterici incisi all'interno del tronco di un albero"},
                {"Jungle Owl Statue", "Puoi andare avanti"},
                {"Red Gemstone Missing", "Manca la gemma rossa"},
                {"Blue Gemstone Missing", "Manca la gemma blu"},
                {"Mouth Opened", "Sapevo che poteva esserci qualcosa nella sua bocca"},
                {"Candle Oil Painting", "Quest'opera era coperta di polvere"},
                {"Bucket Into The Well", "Getti il secchio nell'acqua"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "Un fusibile è stato inserito. Hai illuminato la grotta"},
                {"Ladder Placed", "Ora puoi prendere un ciondolo luccicante"},
                {"Symbol Match", "Hai abbinato i simboli"},
                {"Symbol Mismatch", "I simboli non corrispondono"},
                {"Buttons Locked", "I pulsanti non funzionano. Credo di essermi perso qualcosa prima"},
                {"Wires Fixed", "Hai riparato i fili con il nastro adesivo"},
                {"Key Inserted", "Tocca la chiave per avviare il motore"},
                {"Map Missing Message", "Sembra che tu stia dimenticando qualcosa"},
                {"The End", "Hai avviato la barca"},
                {"Voice", "Ma all'improvviso senti una voce"},
                {"Mom Voice", "Svegliati, figliolo, svegliati. Alzati, che fai tardi. Esci dai tuoi sogni"},
                {"Boy Voice", "Oh mamma! Hai interrotto il mio sogno. Questo mistero è rimasto irrisolto"},
                {"Continued", "Continua..."},
            },
        // The word puzzle's fixed wording: no blank between the prefix and the number.
        .progress = {.prefix = "Puzzle risolto", .suffix = " di 5"},
        .langScene1 =
            {
                {"Number", "Benvenuto al Wendrel n. 805"},
                {"Tree", "Che albero enorme e spaventoso"},
                {"House", "Questo Wendrel potrebbe essere pieno di misteri"},
                {"Mystery Box", "Nel forziere è incassata un'impronta a forma di stella"},
                {"Motor Boat Key", "Hai raccolto la chiave di un motoscafo"},
                {"Map", "Hai aggiunto questa mappa al tuo diario d'avventura"},
            },
        .langScene2 =
            {
                {"Locked Door", "Questa porta è protetta da un codice"},
            },
        .langHallScene =
            {
                {"Door Close", "La porta della sala da pranzo è aperta"},
                {"Vase", "Un piccolo vaso da fiori vuoto"},
                {"Ancient Box", "Un antico portagioie accanto a un piccolo vaso da fiori vuoto"},
                {"Red Gemstone", "Hai raccolto la gemma rossa"},
                {"Cabin Scene", "Serve uno schema per aprirlo"},
                {"Owl Statue", "Perché c'è una statua di gufo qui?"},
                {"Painting Scene", "Questo quadro nasconde un messaggio."},
                {AnyOf{"Left Clock", "Right Clock"}, "Cosa vorranno dire questi colori?"},
            },
        .langDinningScene =
            {
                {"Door Close", "La porta della cucina è aperta"},
                {"Table", "Non ho fame"},
                {"Locked Almirah", "Mi serve una chiave per aprire la serratura argentata"},
                {"Window", "Oh! Fuori sta tuonando"},
                {"Flashlight", "Una torcia utile"},
                {"Bonsy Tree", "Che bell'albero bonsai!"},
                {"Rusty Key", "È una vecchia chiave arrugginita"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "Un coltello molto affilato"},
                {"Vegetables", "Un esperto deve aver tagliato queste verdure"},
                {"Bucket", "Manca il manico"},
                {"Window", "Una brezza fresca entra dalla finestra"},
                {"Fridge Scene", "Strano! A che scopo sono state messe qui queste cose?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "La porta della camera da letto è aperta"},
            },
        .langBedroomScene =
            {
                {"Door Close", "La porta del bagno è aperta"},
                {"Flower Impression", "Nel comò è incassata un'impronta a forma di fiore"},
                {"Drawer", "Questo cassetto è chiuso a chiave"},
                {"Golden Cube", "So dove metterlo"},
                {"Drawer 2", "Un cassetto"},
                {"Painting Scene", "Wow! Che bell'opera d'arte"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "Un lavandino pulito"},
                {"Silver Key", "Prendi una chiave argentata"},
                {"Box", "Un pannello chiuso"},
                {"Towel Numbers", "Perché sull'asciugamano sono cucite delle toppe colorate?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "Un bel vaso di fiori"},
                {"Close Door", "Mi serve un codice di colori per aprire questa porta"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "Il carrello è vuoto"},
                {"Cube System", "Qui manca qualcosa"},
                {"Paint Brush", "Hai raccolto un pennello"},
                {"Long Cabin", "Qui dietro deve esserci qualcosa"},
                {"Teddy Bear", "Un orsacchiotto impolverato"},
                {"Wall Box Scene", "È chiuso a chiave"},
                {"Panel Box", "Questo pannello è legato con uno spago"},
                {"Mid Box Scene", "Questi motivi simboleggiano qualcosa"},
                {"Flower Base", "Hai raccolto una base floreale"},
                {"Rusty Box", "Una vecchia scatola con una serratura arrugginita"},
                {"Hammer", "Un martello! Con questo posso rompere qualcosa"},
                {"Fan", "Sembra che non venga usato da molto tempo"},
            },
        .langJungleScene =
            {
                {"Darkness", "Troppo buio per guardare dentro il tronco"},
                {"Blue Gemstone", "Hai trovato una rara gemma blu"},
                {"Planks", "Cosa brilla sotto le assi di legno?"},
                {"L-Key", "Hai raccolto una chiave a brugola"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "C'è uno spazio vuoto sul piedistallo di pietra"},
                {"Mid Statue", "Questa strada è bloccata dalla statua guardiana"},
                {"Eyes", "La statua sembra incompleta"},
                {"Green Gemstone", "Una gemma verde è incastonata nella sua fronte"},
                {"Mouth Shut", "Potrebbe esserci qualcosa nascosto nella sua bocca"},
                {"Fuse", "Prendi un fusibile elettrico"},
            },
        .langWellJungleScene =
            {
                {"Well", "Laggiù galleggiano delle rose. Mi serve qualcosa per tirarle su"},
                {"Roses", "Hai preso le rose rosse"},
                {"Dirt", "Tanta polvere copre questa enorme roccia"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "La porta è chiusa a chiave"},
                {"Windows", "Cosa c'è dentro?"},
                {"Extra Way", "Non c'è nessun'altra via d'uscita da qui"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "Si è aperto un passaggio verso la grotta"},
                {"Lights Off", "Nella grotta non c'è luce. Ripariamo l'impianto elettrico"},
                {"Electric Box", "Questo quadro elettrico controlla l'elettricità della grotta"},
                {"Fuse Missing", "Manca un fusibile"},
                {"Bucket Handle", "Una corda legata al manico di un secchio"},
                {"Stone Statue", "Una bella opera d'arte"},
                {"Rusty Bags", "Tanti sacchi appesi"},
                {"Electric Box Fixed", "Fusibile inserito. La grotta è illuminata"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "Queste luci brillano così tanto"},
                {"Cave Statue", "Un'alta statua porta un ciondolo luccicante, ma non ci arrivo"},
                {"Star Pendant Hanging", "Un ciondolo a stella che brilla"},
                {"Star Pendant", "Hai raccolto un ciondolo a stella"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Hai raccolto una scala"},
                {"Ignition", "Non si avvia senza una chiave"},
                {"Broken Wire", "Il motore non partirà finché il filo non sarà riparato"},
                {"Fixed Wire", "Ora puoi avviare la barca"},
                {"Key Inserted", "Hai inserito una chiave"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "Lo studio è chiuso. Serve una chiave a brugola"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "Adoro i libri, ma non ho tempo per leggerli"},
                {"Book Cabin", "Ci sono dei fascicoli"},
                {"Photo Frame", "Una bella foto"},
                {"Code Block", "Questi tratti sono disegnati in sequenza"},
                {"Duct Tape", "Hai messo il nastro adesivo nella scatola dell'inventario"},
            },
        .buttons =
            {
                {"Start", "Inizio"},
                {"Continue", "Continua"},
                {"Help", "Aiuto"},
                {"Options", "Opzioni"},
            },
        .saveFailures =
            {
                {"Title", "Progressi non salvati"},
                {"Disk Full", "Impossibile salvare i progressi perché il disco è pieno."},
                {"Cannot Write", "Impossibile salvare i progressi perché non si può scrivere nella cartella o nel file del gioco."},
                {"In Use", "Impossibile salvare i progressi perché un altro programma sta usando il file del gioco."},
                {"Damaged", "Impossibile salvare i progressi perché il file del gioco è danneggiato."},
            },
    };
}
// clang-format on

}  // namespace game
