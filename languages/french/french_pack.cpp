// The French texts: the English pack's keys and order, every text in French.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// A "!" or "?" is tied to the word before it by a no-break space (\u00A0), so that a wrapped
// line never begins with it.
// clang-format off
PackData frenchPackData() {
    return PackData{
        .id = "french",
        .oneWord = "Devinez un mot",
        .objectNames =
            {
                {"Rusty Key", "Clé rouillée"},
                {"Flashlight", "Lampe torche"},
                {"Sharp Knife", "Couteau aiguisé"},
                {"Bucket", "Seau"},
                {"Red Gemstone", "Gemme rouge"},
                {"Owl Statue", "Statue de hibou"},
                {"Duct Tape", "Ruban adhésif"},
                {"Golden Cube", "Cube doré"},
                {"Silver Key", "Clé argentée"},
                {"Flower Base", "Socle en fleur"},
                {"Paint Brush", "Pinceau"},
                {"Hammer", "Marteau"},
                {"L-Key", "Clé Allen"},
                {"Blue Gemstone", "Gemme bleue"},
                {"Fuse", "Fusible"},
                {"Roses", "Roses"},
                {"Bucket Handle", "Anse de seau"},
                {"Star Pendant", "Pendentif étoile"},
                {"Ladder", "Échelle"},
                {"Motor Boat Key", "Clé du bateau à moteur"},
            },
        .story =
            "C'était une nuit sombre, calme et effrayante. "
            "Un jeune garçon naviguait tout seul en pleine mer. "
            "Soudain, un violent orage éclata au-dessus de son petit bateau. "
            "Les éclairs jaillissaient, le vent hurlait et d'énormes vagues le ballottaient en tous sens, jusqu'à ce qu'il perde connaissance. "
            "La mer l'emporta tout au long de la nuit et le rejeta sur le rivage d'une île inconnue. "
            "À son réveil, il découvrit que son bateau était détruit et ne pourrait plus jamais servir. "
            "Il n'y avait personne aux alentours pour l'aider. "
            "Alors il partit à travers l'île à la recherche de tout ce qui pourrait le ramener chez lui",
        .objectsErrorMessages =
            {
                "Ça ne semble pas marcher",
                "Ça ne convient pas ici",
                "Ça ne va pas marcher ici",
                "Vous devriez peut-être essayer autre chose",
                "Cet objet n'a aucun effet ici",
            },
        .errorMessagesForScene2 =
            {
                "Je devrais revenir sur mes pas et regarder encore",
                "Aurais-je manqué quelque chose\u00A0?",
                "Oh\u00A0! Je crois que j'ai oublié quelque chose",
                "Je crois que j'ai mal regardé le panneau dehors",
            },
        // "Try Again" and "Try Once More" are the same words in French, so a wrong guess hears
        // that one line half of the time.
        .errorMessagesForOneWord =
            {
                "Essayez encore",
                "Mauvaise réponse",
                "Réfléchissez mieux",
                "Essayez encore",
            },
        .errorMessagesForBoat =
            {
                "D'abord, réparez les fils défectueux",
                "Il ne démarrera pas tant que les fils ne seront pas réparés",
                "Je peux utiliser quelque chose de mon inventaire",
            },
        .helpMessages =
            {
                {"Help Message 1", "Touchez le bouton d'accueil pour accéder aux réglages du son et choisir une autre langue dans le menu Réglage"},
                {"Help Message 2", "Touchez les endroits intéressants pour récolter des indices et des objets utiles"},
                {"Help Message 3", "Touchez pour ouvrir ou fermer la boîte d'inventaire. Ouvrez-la pour accéder à votre inventaire, à votre journal d'aventure et à votre carte des lieux"},
                {"Help Message 4", "Touchez le journal d'aventure pour consulter les informations importantes que vous avez récoltées au cours du jeu"},
                {"Help Message 5", "Touchez les objets de votre boîte d'inventaire pour les sélectionner et les utiliser dans le jeu"},
                {"Help Message 6", "Touchez dans la direction où vous voulez aller. Touchez la flèche de retour pour revenir en arrière"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Vous avez ouvert le coffre"},
                {"House Door Opened", "Waouh\u00A0! Il ne faut jamais juger une maison sur son apparence"},
                {"Ancient Box Unlocked", "Oh\u00A0! Cette pierre précieuse fait briller mes yeux"},
                {"Owl Statue Cabin Opened", "Quelle surprise de voir cette statue ici"},
                {"Dinning Room Almirah Opened", "Vous avez ouvert l'armoire"},
                {"Bucket Fixed", "L'anse est fixée au seau"},
                {"Mid Corridor Door", "Le chemin vers le débarras est ouvert maintenant"},
                {"Study Room Door", "Porte ouverte"},
                {"Bed Drawer Opened", "Voyons ce qu'il y a dans le tiroir"},
                {"Bathroom Panel", "Vous avez bien assemblé les rails"},
                {"Store Room Dice Box", "Il y a un pinceau à l'intérieur"},
                {"Store Room Long Cabin", "On dirait que c'est le chemin vers l'arrière-cour"},
                {"Sharp Knife Message", "Vous avez coupé la ficelle avec un couteau"},
                {"Animal Logic Box", "La boîte en bois s'ouvre avec la bonne séquence"},
                {"Store Room Rusty Box", "Vous avez ouvert une vieille boîte avec une clé rouillée"},
                {"Planks Smashed", "Vous avez brisé les planches de bois"},
                {"Esoteric Symbols", "Des symboles ésotériques gravés à l'intérieur d'un tronc d'arbre"},
                {"Jungle Owl Statue", "Vous pouvez avancer"},
                {"Red Gemstone Missing", "La gemme rouge manque"},
                {"Blue Gemstone Missing", "La gemme bleue manque"},
                {"Mouth Opened", "Je savais qu'il pouvait y avoir quelque chose dans sa bouche"},
                {"Candle Oil Painting", "Cette œuvre était couverte de poussière"},
                {"Bucket Into The Well", "Vous jetez le seau dans l'eau"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "Un fusible est en place. Vous avez éclairé la grotte"},
                {"Ladder Placed", "Maintenant, vous pouvez atteindre un pendentif brillant"},
                {"Symbol Match", "Vous avez associé les symboles"},
                {"Symbol Mismatch", "Les symboles ne correspondent pas"},
                {"Buttons Locked", "Les boutons ne marchent pas. J'ai dû oublier quelque chose"},
                {"Wires Fixed", "Vous avez réparé les fils avec du ruban adhésif"},
                {"Key Inserted", "Touchez la clé pour démarrer le moteur"},
                {"Map Missing Message", "On dirait que vous oubliez quelque chose"},
                {"The End", "Vous avez démarré le bateau"},
                {"Voice", "Mais soudain, vous entendez une voix"},
                {"Mom Voice", "Réveille-toi, mon fils, réveille-toi. Lève-toi, tu vas être en retard. Sors de tes rêves"},
                {"Boy Voice", "Oh maman\u00A0! Tu as interrompu mon rêve. Ce mystère restera sans réponse"},
                {"Continued", "À suivre..."},
            },
        .progress = {.prefix = "Puzzle Résolu ", .suffix = " De 5"},
        .langScene1 =
            {
                {"Number", "Bienvenue à la maison n°\u00A0805"},
                {"Tree", "Quel arbre immense et effrayant"},
                {"House", "Cette maison est peut-être pleine de mystères"},
                {"Mystery Box", "Une empreinte d'étoile est gravée dans la boîte"},
                {"Motor Boat Key", "Vous avez ramassé une clé de bateau à moteur"},
                {"Map", "Vous avez ajouté cette carte à votre journal d'aventure"},
            },
        .langScene2 =
            {
                {"Locked Door", "Cette porte est protégée par un code"},
            },
        .langHallScene =
            {
                {"Door Close", "La porte de la salle à manger est ouverte"},
                {"Vase", "Un petit vase vide"},
                {"Ancient Box", "Un coffret à bijoux ancien à côté d'un petit vase vide"},
                {"Red Gemstone", "Vous avez ramassé la gemme rouge"},
                {"Cabin Scene", "Il faut un motif pour l'ouvrir"},
                {"Owl Statue", "Pourquoi y a-t-il une statue de hibou ici\u00A0?"},
                {"Painting Scene", "Ce tableau transmet un message."},
                {AnyOf{"Left Clock", "Right Clock"}, "Que peuvent bien annoncer ces couleurs\u00A0?"},
            },
        .langDinningScene =
            {
                {"Door Close", "La porte de la cuisine est ouverte"},
                {"Table", "Je n'ai pas faim"},
                {"Locked Almirah", "Il me faut une clé pour ouvrir la serrure argentée"},
                {"Window", "Oh\u00A0! Il y a de l'orage dehors"},
                {"Flashlight", "Une lampe torche bien utile"},
                {"Bonsy Tree", "Quel beau bonsaï\u00A0!"},
                {"Rusty Key", "C'est une vieille clé rouillée"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "Un couteau très aiguisé"},
                {"Vegetables", "Un expert a dû couper ces légumes"},
                {"Bucket", "Son anse a disparu"},
                {"Window", "Une brise fraîche entre par la fenêtre"},
                {"Fridge Scene", "Étrange\u00A0! Pourquoi ces objets sont-ils posés là\u00A0?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "La porte de la chambre est ouverte"},
            },
        .langBedroomScene =
            {
                {"Door Close", "La porte de la salle de bain est ouverte"},
                {"Flower Impression", "Une empreinte de fleur gravée dans la coiffeuse"},
                {"Drawer", "Ce tiroir est fermé à clé"},
                {"Golden Cube", "Je sais où le mettre"},
                {"Drawer 2", "Un tiroir"},
                {"Painting Scene", "Waouh\u00A0! Quelle belle œuvre d'art"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "Un lavabo propre"},
                {"Silver Key", "Vous prenez une clé argentée"},
                {"Box", "Un panneau verrouillé"},
                {"Towel Numbers", "Pourquoi des pastilles de couleur sont-elles cousues sur la serviette\u00A0?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "Un joli pot de fleurs"},
                {"Close Door", "Il me faut un code couleur pour ouvrir cette porte"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "Le chariot est vide"},
                {"Cube System", "Il manque quelque chose ici"},
                {"Paint Brush", "Vous avez ramassé un pinceau"},
                {"Long Cabin", "Il doit y avoir quelque chose derrière"},
                {"Teddy Bear", "Un ours en peluche poussiéreux"},
                {"Wall Box Scene", "C'est fermé à clé"},
                {"Panel Box", "Ce panneau est attaché avec une ficelle"},
                {"Mid Box Scene", "Ces motifs symbolisent quelque chose"},
                {"Flower Base", "Vous avez ramassé un socle en fleur"},
                {"Rusty Box", "Une vieille boîte avec une serrure rouillée"},
                {"Hammer", "Un marteau\u00A0! Je peux frapper quelque chose avec"},
                {"Fan", "On dirait qu'il n'a pas servi depuis longtemps"},
            },
        .langJungleScene =
            {
                {"Darkness", "Trop sombre pour regarder dans le tronc"},
                {"Blue Gemstone", "Vous avez trouvé une gemme bleue rare"},
                {"Planks", "Qu'est-ce qui brille sous les planches de bois\u00A0?"},
                {"L-Key", "Vous avez ramassé une clé Allen"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "Il y a une place libre sur le piédestal de pierre"},
                {"Mid Statue", "Ce chemin est bloqué par la statue gardienne"},
                {"Eyes", "La statue semble incomplète"},
                {"Green Gemstone", "Une gemme verte est incrustée dans son front"},
                {"Mouth Shut", "Quelque chose est peut-être caché dans sa bouche"},
                {"Fuse", "Vous prenez un fusible électrique"},
            },
        .langWellJungleScene =
            {
                {"Well", "Des roses flottent tout au fond. Il me faut quelque chose pour les repêcher"},
                {"Roses", "Vous avez récupéré les roses rouges"},
                {"Dirt", "Beaucoup de poussière recouvre cet énorme rocher"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "La porte est fermée à clé"},
                {"Windows", "Qu'y a-t-il à l'intérieur\u00A0?"},
                {"Extra Way", "Aucune autre issue pour sortir d'ici"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "Un passage vers la grotte s'est ouvert"},
                {"Lights Off", "Pas de lumière dans la grotte. Réparons l'alimentation électrique"},
                {"Electric Box", "Ce tableau commande l'électricité de la grotte"},
                {"Fuse Missing", "Il manque un fusible"},
                {"Bucket Handle", "Une corde attachée à une anse de seau"},
                {"Stone Statue", "Une belle œuvre d'art"},
                {"Rusty Bags", "Beaucoup de sacs suspendus"},
                {"Electric Box Fixed", "Fusible en place. La grotte est éclairée"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "Ces lumières brillent tellement"},
                {"Cave Statue", "Une grande statue porte un pendentif brillant, mais je ne peux pas l'atteindre"},
                {"Star Pendant Hanging", "Un pendentif étoile lumineux"},
                {"Star Pendant", "Vous avez ramassé un pendentif étoile"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Vous avez ramassé une échelle"},
                {"Ignition", "Il ne peut pas démarrer sans clé"},
                {"Broken Wire", "Le moteur ne démarrera pas tant qu'il ne sera pas réparé"},
                {"Fixed Wire", "Vous pouvez démarrer le bateau maintenant"},
                {"Key Inserted", "Vous avez inséré une clé"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "Le bureau est fermé. Il faut une clé Allen"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "J'adore les livres, mais je n'ai pas le temps de les lire"},
                {"Book Cabin", "Il y a quelques dossiers"},
                {"Photo Frame", "Une belle photo"},
                {"Code Block", "Ces traits sont dessinés dans un certain ordre"},
                {"Duct Tape", "Vous avez ajouté du ruban adhésif à votre boîte d'inventaire"},
            },
        .buttons =
            {
                {"Start", "Début"},
                {"Continue", "Continuer"},
                {"Help", "Aidez-moi"},
                {"Options", "Réglage"},
            },
        .saveFailures =
            {
                {"Title", "Progression non enregistrée"},
                {"Disk Full", "La progression ne peut pas être enregistrée car le disque est plein."},
                {"Cannot Write", "La progression ne peut pas être enregistrée car il est impossible d'écrire dans le dossier ou le fichier du jeu."},
                {"In Use", "La progression ne peut pas être enregistrée car un autre programme utilise le fichier du jeu."},
                {"Damaged", "La progression ne peut pas être enregistrée car le fichier du jeu est endommagé."},
            },
    };
}
// clang-format on

}  // namespace game
