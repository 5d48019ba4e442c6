// The Spanish texts: the English pack's keys and order, every text in Spanish.
#include "languages/pack_sources.h"

namespace game {

// One text to a line, unwrapped, so that the packs of all languages compare line by line.
// clang-format off
PackData spanishPackData() {
    // Each keyed entry pairs a lookup key with its Spanish text. The key is what callers pass, so
    // it stays in English with its exact spelling, "Dinning Room Almirah Opened" included;
    // correcting or translating it would stop the lookup from matching. Only the second string is
    // free to change. The error lists have no keys, so a message is known only by its position,
    // and their sizes (5, 4, 4 and 3) match those noted in PackData. The story's adjacent literals
    // join into one string, so the space ending each sentence but the last must stay, or two
    // sentences would run together.
    return PackData{
        .id = "spanish",
        .oneWord = "Adivina una palabra",
        .objectNames =
            {
                {"Rusty Key", "Llave oxidada"},
                {"Flashlight", "Linterna"},
                {"Sharp Knife", "Cuchillo afilado"},
                {"Bucket", "Balde"},
                {"Red Gemstone", "Gema roja"},
                {"Owl Statue", "Estatua de búho"},
                {"Duct Tape", "Cinta americana"},
                {"Golden Cube", "Cubo dorado"},
                {"Silver Key", "Llave plateada"},
                {"Flower Base", "Base de flor"},
                {"Paint Brush", "Pincel"},
                {"Hammer", "Martillo"},
                {"L-Key", "Llave Allen"},
                {"Blue Gemstone", "Gema azul"},
                {"Fuse", "Fusible"},
                {"Roses", "Rosas"},
                {"Bucket Handle", "Asa del balde"},
                {"Star Pendant", "Colgante de estrella"},
                {"Ladder", "Escalera"},
                {"Motor Boat Key", "Llave de la lancha"},
            },
        .story =
            "Era una noche oscura, tranquila y aterradora. "
            "Un muchacho navegaba completamente solo en mar abierto. "
            "De repente, una violenta tormenta estalló sobre su pequeño barco. "
            "Los relámpagos destellaban, el viento aullaba y unas olas enormes lo zarandearon hasta que se desmayó. "
            "El mar lo arrastró durante la larga noche y lo dejó en la orilla de una isla desconocida. "
            "Cuando despertó, encontró su barco tan destrozado que ya no servía para nada. "
            "No había nadie cerca que pudiera ayudarlo. "
            "Así que se puso en marcha por la isla en busca de cualquier cosa que pudiera llevarlo de vuelta a casa",
        .objectsErrorMessages =
            {
                "Eso no parece funcionar",
                "No sirve aquí",
                "Eso no va a funcionar aquí",
                "Quizás deberías probar otra cosa",
                "Este objeto no tiene efecto aquí",
            },
        .errorMessagesForScene2 =
            {
                "Debería volver y mirar otra vez",
                "¿Se me habrá pasado algo?",
                "¡Oh! Creo que me he dejado algo atrás",
                "Creo que no me fijé bien en el letrero de fuera",
            },
        .errorMessagesForOneWord =
            {
                "Inténtalo de nuevo",
                "Respuesta incorrecta",
                "Piénsalo mejor",
                "Prueba una vez más",
            },
        .errorMessagesForBoat =
            {
                "Primero, arregla los cables defectuosos",
                "No arrancará hasta que los cables estén arreglados",
                "Puedo usar algo de mi inventario",
            },
        .helpMessages =
            {
                {"Help Message 1", "Toca el botón de inicio para acceder a los controles de sonido y elegir otro idioma en Opciones"},
                {"Help Message 2", "Toca las zonas de interés para reunir pistas y objetos útiles"},
                {"Help Message 3", "Toca para abrir o cerrar la caja del inventario. Ábrela para acceder a tu inventario, tu diario de aventuras y tu mapa de memoria"},
                {"Help Message 4", "Toca el diario de aventuras para ver la información importante que has reunido a lo largo del juego"},
                {"Help Message 5", "Toca los objetos de la caja del inventario para seleccionarlos y usarlos en el juego"},
                {"Help Message 6", "Toca en la dirección en la que quieras moverte. Toca la flecha de volver para retroceder"},
            },
        .successMessages =
            {
                {"Mystery Box Opened", "Has abierto el cofre"},
                {"House Door Opened", "¡Vaya! Nunca juzgues una casa por su aspecto exterior"},
                {"Ancient Box Unlocked", "¡Oh! Esta gema me hace brillar los ojos"},
                {"Owl Statue Cabin Opened", "Me sorprende ver la estatua ahí"},
                {"Dinning Room Almirah Opened", "Has abierto el armario"},
                {"Bucket Fixed", "El asa ya está sujeta al balde"},
                {"Mid Corridor Door", "El camino al trastero ya está abierto"},
                {"Study Room Door", "Puerta abierta"},
                {"Bed Drawer Opened", "Veamos qué hay dentro del cajón"},
                {"Bathroom Panel", "Has encajado los rieles correctamente"},
                {"Store Room Dice Box", "Dentro hay un pincel"},
                {"Store Room Long Cabin", "Parece que este es el camino al patio trasero"},
                {"Sharp Knife Message", "Has cortado la cuerda con un cuchillo"},
                {"Animal Logic Box", "La caja de madera se abre con la secuencia correcta"},
                {"Store Room Rusty Box", "Has abierto una caja vieja con una llave oxidada"},
                {"Planks Smashed", "Has destrozado los tablones de madera"},
                {"Esoteric Symbols", "Símbolos esotéricos grabados dentro del tronco de un árbol"},
                {"Jungle Owl Statue", "Puedes seguir adelante"},
                {"Red Gemstone Missing", "Falta la gema roja"},
                {"Blue Gemstone Missing", "Falta la gema azul"},
                {"Mouth Opened", "Sabía que podía haber algo en su boca"},
                {"Candle Oil Painting", "Esta obra de arte estaba cubierta de polvo"},
                {"Bucket Into The Well", "Lanzas el balde al agua"},
                // After these the word-puzzle progress text is compared (see .progress).
                {"Fuse Fixed", "Has colocado un fusible. La cueva se ha iluminado"},
                {"Ladder Placed", "Ahora puedes alcanzar un colgante brillante"},
                {"Symbol Match", "Has emparejado los símbolos"},
                {"Symbol Mismatch", "No has emparejado bien los símbolos"},
                {"Buttons Locked", "Los botones no funcionan. Creo que se me ha pasado algo por alto"},
                {"Wires Fixed", "Has reparado los cables con cinta americana"},
                {"Key Inserted", "Toca la llave para arrancar el motor"},
                {"Map Missing Message", "Parece que te estás dejando algo atrás"},
                {"The End", "Has arrancado la lancha"},
                {"Voice", "Pero de repente oyes una voz"},
                {"Mom Voice", "Despierta, hijo, despierta. Levántate ya, que llegas tarde. Sal de tus sueños"},
                {"Boy Voice", "¡Ay, mamá! Has interrumpido mi sueño. Este misterio se ha quedado sin resolver"},
                {"Continued", "Continuará..."},
            },
        .progress = {.prefix = "Puzzle resuelto ", .suffix = " de 5"},
        .langScene1 =
            {
                {"Number", "Bienvenido a la casa n.º 805"},
                {"Tree", "Qué árbol tan enorme y tenebroso"},
                {"House", "Esta casa podría estar llena de misterios"},
                {"Mystery Box", "La caja lleva grabada la forma de una estrella"},
                {"Motor Boat Key", "Has recogido la llave de una lancha"},
                {"Map", "Has añadido este mapa a tu diario de aventuras"},
            },
        .langScene2 =
            {
                {"Locked Door", "Esta puerta está protegida con un código"},
            },
        .langHallScene =
            {
                {"Door Close", "La puerta del comedor está abierta"},
                {"Vase", "Un pequeño florero vacío"},
                {"Ancient Box", "Un joyero antiguo junto a un pequeño florero vacío"},
                {"Red Gemstone", "Has recogido la gema roja"},
                {"Cabin Scene", "Hace falta un patrón para abrirlo"},
                {"Owl Statue", "¿Por qué hay una estatua de búho aquí?"},
                {"Painting Scene", "Este cuadro transmite un mensaje."},
                {AnyOf{"Left Clock", "Right Clock"}, "¿Qué querrán decir estos colores?"},
            },
        .langDinningScene =
            {
                {"Door Close", "La puerta de la cocina está abierta"},
                {"Table", "No tengo hambre"},
                {"Locked Almirah", "Necesito una llave para abrir la cerradura plateada"},
                {"Window", "¡Oh! Está tronando fuera"},
                {"Flashlight", "Una linterna útil"},
                {"Bonsy Tree", "¡Qué bonsái tan bonito!"},
                {"Rusty Key", "Es una vieja llave oxidada"},
            },
        .langKitchenScene =
            {
                {"Sharp Knife", "Un cuchillo muy afilado"},
                {"Vegetables", "Un experto debe de haber picado estas verduras"},
                {"Bucket", "Le falta el asa"},
                {"Window", "Una brisa fresca entra por la ventana"},
                {"Fridge Scene", "¡Qué raro! ¿Para qué habrán puesto estas cosas ahí?"},
            },
        .langRightCorridorScene =
            {
                {"Door Close", "La puerta del dormitorio está abierta"},
            },
        .langBedroomScene =
            {
                {"Door Close", "La puerta del baño está abierta"},
                {"Flower Impression", "Una flor grabada en el tocador"},
                {"Drawer", "Este cajón está cerrado con llave"},
                {"Golden Cube", "Sé dónde ponerlo"},
                {"Drawer 2", "Un cajón"},
                {"Painting Scene", "¡Vaya! Qué obra de arte tan bonita"},
            },
        .langBathroomScene =
            {
                {"Washbasin", "Un lavabo limpio"},
                {"Silver Key", "Tomas una llave plateada"},
                {"Box", "Un panel cerrado"},
                {"Towel Numbers", "¿Por qué hay pegatinas de colores cosidas en la toalla?"},
            },
        .langMidCorridorScene =
            {
                {"Table Pot", "Una bonita maceta con flores"},
                {"Close Door", "Necesito un código de colores para abrir esta puerta"},
            },
        .langStoreRoomScene =
            {
                {"Basket", "El carrito está vacío"},
                {"Cube System", "Aquí falta algo"},
                {"Paint Brush", "Has recogido un pincel"},
                {"Long Cabin", "Tiene que haber algo detrás de esto"},
                {"Teddy Bear", "Un osito de peluche polvoriento"},
                {"Wall Box Scene", "Está cerrado"},
                {"Panel Box", "Este panel está atado con una cuerda"},
                {"Mid Box Scene", "Estos dibujos simbolizan algo"},
                {"Flower Base", "Has recogido una base de flor"},
                {"Rusty Box", "Una caja vieja con una cerradura oxidada"},
                {"Hammer", "¡Un martillo! Con él puedo golpear algo"},
                {"Fan", "Parece que hace mucho tiempo que no se usa"},
            },
        .langJungleScene =
            {
                {"Darkness", "Está demasiado oscuro para mirar dentro del tronco"},
                {"Blue Gemstone", "Has encontrado una rara gema azul"},
                {"Planks", "¿Qué brilla debajo de los tablones de madera?"},
                {"L-Key", "Has recogido una llave Allen"},
            },
        .langDarkJungleScene =
            {
                {"Owl Base", "Hay un hueco libre en el pedestal de piedra"},
                {"Mid Statue", "La estatua guardiana bloquea este camino"},
                {"Eyes", "La estatua parece incompleta"},
                {"Green Gemstone", "Tiene una gema verde incrustada en la frente"},
                {"Mouth Shut", "Puede que haya algo escondido en su boca"},
                {"Fuse", "Tomas un fusible eléctrico"},
            },
        .langWellJungleScene =
            {
                {"Well", "Hay rosas flotando ahí abajo. Necesito algo para sacarlas"},
                {"Roses", "Has conseguido las rosas rojas"},
                {"Dirt", "Mucho polvo cubre esta enorme roca"},
            },
        .langStoneHouseScene =
            {
                {"Close Door", "La puerta está cerrada con llave"},
                {"Windows", "¿Qué habrá dentro?"},
                {"Extra Way", "No hay otra salida de este lugar"},
            },
        .langStoneCaveScene =
            {
                {"Open Door", "Se ha abierto un camino hacia la cueva"},
                {"Lights Off", "No hay luz dentro de la cueva. Arreglemos el suministro eléctrico"},
                {"Electric Box", "Este cuadro controla la electricidad de la cueva"},
                {"Fuse Missing", "Falta un fusible"},
                {"Bucket Handle", "Una cuerda atada al asa de un balde"},
                {"Stone Statue", "Una bonita obra de arte"},
                {"Rusty Bags", "Muchos sacos colgados"},
                {"Electric Box Fixed", "Fusible colocado. La cueva está iluminada"},
            },
        .langCaveTunnelScene =
            {
                {"Cave Lighting", "Estas luces brillan muchísimo"},
                {"Cave Statue", "Una estatua alta que lleva un colgante brillante, pero no llego hasta ahí"},
                {"Star Pendant Hanging", "Un colgante de estrella reluciente"},
                {"Star Pendant", "Has recogido un colgante de estrella"},
            },
        .langBoatSideScene =
            {
                {"Ladder", "Has recogido una escalera"},
                {"Ignition", "No puede arrancar sin una llave"},
                {"Broken Wire", "El motor no arrancará hasta que esté reparado"},
                {"Fixed Wire", "Ya puedes arrancar la lancha"},
                {"Key Inserted", "Has metido una llave"},
            },
        .langLeftCorridorScene =
            {
                {"Door Close", "El estudio está cerrado. Hace falta una llave Allen"},
            },
        .langStudyScene =
            {
                {"Book Shelf", "Me encantan los libros, pero no tengo tiempo para leerlos"},
                {"Book Cabin", "Aquí hay algunas carpetas"},
                {"Photo Frame", "Una bonita fotografía"},
                {"Code Block", "Estos trazos están dibujados en una secuencia"},
                {"Duct Tape", "Has añadido cinta americana a la caja del inventario"},
            },
        .buttons =
            {
                {"Start", "Comienzo"},
                {"Continue", "Continuar"},
                {"Help", "Ayuda"},
                {"Options", "Opciones"},
            },
        .saveFailures =
            {
                {"Title", "Progreso no guardado"},
                {"Disk Full", "No se puede guardar el progreso porque el disco está lleno."},
                {"Cannot Write", "No se puede guardar el progreso porque no se puede escribir en la carpeta o el archivo del juego."},
                {"In Use", "No se puede guardar el progreso porque otro programa está usando el archivo del juego."},
                {"Damaged", "No se puede guardar el progreso porque el archivo del juego está dañado."},
            },
    };
}
// clang-format on

}  // namespace game
