/*
 * Supplies the HUD tests with a real engine and game that run on generated files instead of
 * shipped assets. The constructor writes the image headers, then builds the engine on that folder,
 * then the game on the engine, and opens the store; the HUD itself exists only after a test calls
 * addChest, directly or through startGame. Tests then act through finger and pickup helpers, move
 * time with advance, and read results back from the display tree, the store rows and the recorded
 * audio events. Helpers look objects up by name on each call, so they follow a HUD that has been
 * replaced.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/hud.h"
#include "core/state_store.h"
#include "engine/engine.h"

// A fresh engine and game on a temporary folder, the store seeded (the diary is the one inventory
// row), and image files of known sizes for what the HUD lays out by size. Tests drive the HUD as
// scenes and players do: rows inserted into the store, the HUD's operations, fingers on the screen.
class HudTest : public ::testing::Test {
public:
    static constexpr float kSlotWidth = 60;  // every slot image: slots lie 72 apart from x 264

    struct Item {
        const char* name;
        const char* path;
    };
    // Takeable items of the game, in the order tests pick them up.
    inline static const Item kItems[] = {
        {"Rusty Key", "images/objects/dinning/rustykey.png"},
        {"Flower Base", "images/objects/store/flowerbase.png"},
        {"Duct Tape", "images/objects/study/tape.png"},
        {"Owl Statue", "images/objects/hall/owlstatue.png"},
        {"Hammer", "images/objects/store/hammer.png"},
        {"Silver Key", "images/objects/bathroom/silverkey.png"},
        {"Golden Cube", "images/objects/bedroom/goldencube.png"},
        {"Flashlight", "images/objects/dinning/torch.png"},
        {"Sharp Knife", "images/objects/kitchen/knife.png"},
        {"Paint Brush", "images/objects/store/paintbrush.png"},
        {"L-Key", "images/objects/jungle/lkey.png"},
        {"Fuse", "images/objects/darkjungle/fuse.png"},
        {"Roses", "images/objects/welljungle/roses.png"},
    };

    HudTest() {
        // The random number keeps test processes running side by side apart, and the counter keeps
        // fixtures within one process apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("wendrel-hud-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_ / "docs");
        // The images have to be on disk before a HUD is built, since its layout uses their sizes.
        writeImages();
        eng::EngineConfig config{dir_ / "assets", dir_ / "docs", 42, false};
        engine_ = std::make_unique<eng::Engine>(config);
        game_ = std::make_unique<game::Game>(*engine_);
        game_->store->openDB();
        game_->store->useDatabase();
    }
    ~HudTest() override {
        // The game was built on a reference to the engine, so it goes first. The folder goes last,
        // once nothing works in it, and the error_code overload keeps a failed removal from
        // throwing out of a destructor.
        game_.reset();
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    eng::Engine& e() { return *engine_; }
    game::Game& g() { return *game_; }
    // Dereferences the HUD the game holds at this moment. addChest must have run before, and a
    // reference kept across another addChest would refer to the replaced HUD.
    game::Hud& hud() { return *game_->hud; }
    game::StateStore& store() { return *game_->store; }

    // The screens the HUD leaves for, as empty stand-ins.
    void registerMenus() {
        // A change to a screen that is not registered leaves the game where it is, so tests of
        // leaving must call this first.
        for (const char* name : {"main_menu", "memorymap"})
            e().scenes.registerScreen(name, [] { return std::make_shared<eng::Screen>(); });
    }
    // A HUD as the first room leaves it: built, its chest faded in.
    void startGame() {
        game::addChest(g());
        hud().showInventory();
        e().advance(1000);
    }

    void advance(int ms) { e().advance(ms); }

    // ---- The display tree
    std::shared_ptr<eng::DisplayObject> shown(const std::string& name) { return e().stage.find(name, false); }
    bool isShown(const std::string& name) { return shown(name) != nullptr; }
    // An object of that name anywhere in the HUD, shown or not.
    std::shared_ptr<eng::DisplayObject> inHud(const std::string& name) {
        return hud().mainGroup().findDescendant(name);
    }
    eng::Group& bar() { return static_cast<eng::Group&>(*inHud("groupInventory")); }
    // The result is dereferenced unchecked, so the page must exist. Pages one and two are there
    // from the start, even when empty; page three appears with the thirteenth row.
    eng::Group& page(int n) { return static_cast<eng::Group&>(*inHud("slotPage" + std::to_string(n))); }
    std::vector<std::string> slotsOn(int n) {
        std::vector<std::string> names;
        for (auto& slot : page(n).children()) names.push_back(slot->name);
        return names;
    }
    eng::Text& label() { return static_cast<eng::Text&>(*inHud("slotLabel")); }
    eng::Text& infoText() { return static_cast<eng::Text&>(*inHud("infoText")); }
    // Both parts are needed: an empty text in a visible panel does not count as showing.
    bool infoShows() { return isShown("toppanel") && !infoText().text().empty(); }
    // The bar rests at y 80 when closed and 0 when open, so during a slide this is false although
    // the bar is visible.
    bool barIsOpen() { return bar().visible && bar().y == 0 && openChestShows(); }
    bool openChestShows() {
        // Two images share the name "chest", one for each state, and the hidden one is skipped;
        // the path of the one found tells which state shows.
        auto chest = shown("chest");
        return chest && static_cast<eng::Image&>(*chest).path() == "images/buttons/story/chestopen.png";
    }
    bool closedChestShows() {
        auto chest = shown("chest");
        return chest && static_cast<eng::Image&>(*chest).path() == "images/buttons/story/chest.png";
    }

    // ---- Fingers
    void tapAt(float x, float y) { e().stage.finger(x, y); }
    void tap(const std::shared_ptr<eng::DisplayObject>& object) {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(object);
        eng::Point at = object->contentCentre();
        tapAt(at.x, at.y);
    }
    void tapChest() { tap(shown("chest")); }
    // A spot that no object of the HUD covers.
    void tapEmptySpace() { tapAt(428, 250); }
    void tapSlot(const std::string& item) {
        // The centre comes from the HUD and is empty unless a tap would reach the slot, so a
        // closed bar, a page turned away or a blocked screen fails here instead of tapping
        // something else.
        auto centre = hud().slotCentre(item);
        ASSERT_TRUE(centre) << "no tappable slot for " << item;
        tapAt(centre->x, centre->y);
    }
    void press(const std::string& button) {
        // Searches hidden objects too and presses the button itself, with no position involved.
        // The kind is checked before the cast, and the null check before the kind.
        auto object = e().stage.find(button, true);
        ASSERT_TRUE(object && object->kind() == eng::ObjectKind::Button) << button;
        static_cast<eng::Button&>(*object).press();
    }

    // ---- The world
    // What a scene does when the player picks an object up.
    void pickUp(const Item& item) { pickUp(item.name, item.path); }
    void pickUp(const std::string& name, const std::string& path) {
        // The row is stored before the HUD is told, as the slots stand for rows. The call value
        // stays "Slot" afterwards, which affects the page later chest taps show, until a test sets
        // another.
        store().insertRecord(name, path, "No Message", "No Message");
        hud().setCallVal("Slot");
        hud().callLastSlot();
        hud().caseInventory(name);
    }
    std::vector<std::string> inventoryRows() {
        std::vector<std::string> names;
        for (auto& row : store().selectRecord()) names.push_back(row.objectName);
        return names;
    }

    // ---- The audio
    std::vector<std::string> playedOn(int channel) {
        std::vector<std::string> paths;
        // Keeps the order of playing and counts from the last clearEvents, so a repeated sound
        // appears once for each time it was played.
        for (auto& event : e().audio.events())
            if (event.kind == eng::AudioEvent::Play && event.channel == channel) paths.push_back(event.path);
        return paths;
    }

    static std::string slotX(int position) { return std::to_string(int(192 + position * (kSlotWidth + 12))); }

    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<game::Game> game_;
    static inline int counter_ = 0;

private:
    // Only the header of each file: the sizes are all the HUD reads of them.
    void writeImages() {
        struct Sized {
            const char* path;
            unsigned w, h;
        };
        const Sized images[] = {
            {"images/buttons/story/inventorypanel.png", 560, 80},
            {"images/buttons/story/inventoryback.png", 40, 56},
            {"images/buttons/story/inventorybackhover.png", 40, 56},
            {"images/buttons/story/inventoryforward.png", 40, 56},
            {"images/buttons/story/inventoryforwardhover.png", 40, 56},
            {"images/buttons/story/itemnamepanel.png", 300, 36},
            {"images/buttons/story/chest.png", 90, 70},
            {"images/buttons/story/chestopen.png", 100, 100},
            {"images/buttons/story/memorymap.png", 70, 70},
            {"images/buttons/home.png", 60, 60},
            {"images/buttons/story/close.png", 50, 50},
            {"images/buttons/story/backbook.png", 60, 80},
            {"images/buttons/story/forwardbook.png", 60, 80},
            {"images/objects/borderhover.png", 68, 68},
            {"images/objects/toppanel.png", 856, 90},
            {"images/objects/capture.png", 200, 18},
            {"images/sprite/book.png", 500, 100},
            {"images/objects/bookslot.png", 60, 60},
        };
        for (const auto& image : images) writePng(image.path, image.w, image.h);
        // Slot images are derived from the item's path, for example rustykey.png gives
        // rustykeyslot.png. An item added to kItems gets its file here without further work.
        for (const auto& item : kItems) writePng(game::InventoryBar::slotImageOf(item.path), 60, 60);
        writeJpeg("images/objects/adventurebook.jpg", 856, 476);
    }
    void open(const std::string& path, std::ofstream& out) {
        auto file = dir_ / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        out.open(file, std::ios::binary);
    }
    static void be32(std::ofstream& out, unsigned v) {
        // Writes the highest byte first, as PNG requires: 560 becomes 00 00 02 30.
        for (int shift = 24; shift >= 0; shift -= 8) out.put(char((v >> shift) & 0xFF));
    }

public:
    // Public so that a test can add an image of its own size before it builds the HUD. The
    // signature, chunk length, chunk name and two sizes make 24 bytes; with no pixels behind them
    // the file can be measured but not drawn.
    void writePng(const std::string& path, unsigned w, unsigned h) {
        std::ofstream out;
        open(path, out);
        out.write("\x89PNG\r\n\x1a\n", 8);
        be32(out, 13);
        out.write("IHDR", 4);
        be32(out, w);
        be32(out, h);
    }
    void writeJpeg(const std::string& path, unsigned w, unsigned h) {
        std::ofstream out;
        open(path, out);
        const unsigned char head[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        // Height comes before width here, the reverse of PNG. 476 is written as 01 DC and 856 as
        // 03 58.
        out.put(char(h >> 8)).put(char(h & 0xFF)).put(char(w >> 8)).put(char(w & 0xFF));
        // The size reader wants a header of at least 24 bytes.
        for (int i = 0; i < 16; ++i) out.put('\0');
    }
};
