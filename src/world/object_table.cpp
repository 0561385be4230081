/*
 * Holds the fixed start data for the 25 objects: display name, five command words and starting
 * location. New-game set-up copies every row into the game state, so entry order is object number
 * minus one. Inserting or reordering a row renumbers every object after it and every location or
 * synonym read by number.
 */
#include "world/object_table.h"

namespace qv {

// Some words name two objects: KEY (office key, master key), CARD (valentine card, passcard),
// GLASS (lens, knife) and POTATO (soup, rotten potato). Which one a command reaches depends on the
// first-found rule, so word order counts. A word repeated within a row only fills the five slots.
const std::array<ObjectEntry, kObjectCount> kObjectTable = {{
    {"cup", {"CUP", "CUP", "MUG", "CUP", "CUP"}, 100},
    {"pack of cigarettes", {"CIGS", "CIGAR", "PACK", "CIGAR", "CIGAR"}, 100},
    {"pill", {"PILL", "TABLET", "CAPSULE", "MEDIC", "DRUG"}, 100},
    {"office key", {"OFFICE KEY", "OFFICE", "KEY", "KEY", "KEY"}, 100},
    {"stack of crazy bucks", {"CASH", "BUCK", "MONEY", "$", "STACK"}, 100},
    {"note", {"NOTE", "PAPER", "NOTE", "PAPER", "NOTE"}, 35},
    {"valentine card", {"VALENT", "CARD", "VALANT", "CARD", "CARD"}, 100},
    {"pair of welder's goggles", {"WELDER", "GOGGLE", "SHADES", "SPECTACLE", "GOGGLE"}, 100},
    {"glass lens", {"GLASS", "LENS", "DARK", "GLASS", "LENS"}, 100},
    {"cafeteria tray", {"CAFETER", "TRAY", "PLATE", "TRAY", "CAFATE"}, 100},
    {"bag of salt", {"BAG", "SALT", "SALT", "SALT", "SALT"}, 31},
    {"hypodermic syringe", {"SYRINGE", "HYPODERM", "NEEDLE", "NEEDLE", "HYPO"}, 100},
    {"glass knife", {"KNIFE", "DAGGER", "KNIFE", "KNIFE", "GLASS"}, 100},
    {"water gun", {"GUN", "PISTOL", "WEAPON", "WATERGUN", "GUN"}, 100},
    {"bowl of potato soup", {"BOWL", "POTATO", "SOUP", "FOOD", "SOUP"}, 100},
    {"rotten potato", {"ROTTEN", "ROTTON", "POTATO", "PATOTO", "PATATO"}, 100},
    {"glob of butter", {"BUTTER", "BLOB", "GLOB", "BUTTER", "PARKAY"}, 100},
    {"passcard", {"PASSCARD", "PASS", "CARD", "PASS", "PASS"}, 100},
    {"gear", {"GEAR", "COG", "GEAR", "COG", "GEAR"}, 100},
    {"napkin", {"NAPKIN", "NAPKIN", "NAPKIN", "PAPER TOWL", "PAPER TOWEL"}, 100},
    {"wrench", {"WRENCH", "TOOL", "PLIARS", "WRENCH", "PLYERS"}, 100},
    {"can of insect spray", {"SPRAY", "INSECT SPR", "CAN", "BUGSPR", "BUG SPR"}, 100},
    {"umbrella", {"UMBREL", "PARASO", "PARESO", "PARESA", "UMBRELLA"}, 100},
    {"book", {"BOOK", "TEXT", "NONFIC", "NOVEL", "HARDBAC"}, 100},
    {"master key", {"MASTER KEY", "MASTER", "KEY", "KEY", "KEY"}, 100},
}};

}  // namespace qv
