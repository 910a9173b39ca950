/*
 * Translates between numeric shortcut codes, Qt key sequences and key events. qtKeyOf and vkOf are
 * the two directions of one mapping: digits, letters and function keys by arithmetic on their
 * ranges, the remaining keys through kKeys, so a change to a range in one needs the matching
 * change in the other. keyChar stands apart: it yields the character typed, not the key.
 */
#include "platform/ui/shortcut.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace vorna::ui {

namespace {

// Virtual-key codes of the keys that have a fixed Qt key.
constexpr std::array<std::pair<int, Qt::Key>, 23> kKeys{{
    {8, Qt::Key_Backspace}, {9, Qt::Key_Tab},         {12, Qt::Key_Clear},    {13, Qt::Key_Return},
    {19, Qt::Key_Pause},    {20, Qt::Key_CapsLock},   {27, Qt::Key_Escape},   {32, Qt::Key_Space},
    {33, Qt::Key_PageUp},   {34, Qt::Key_PageDown},   {35, Qt::Key_End},      {36, Qt::Key_Home},
    {37, Qt::Key_Left},     {38, Qt::Key_Up},         {39, Qt::Key_Right},    {40, Qt::Key_Down},
    {44, Qt::Key_Print},    {45, Qt::Key_Insert},     {46, Qt::Key_Delete},   {47, Qt::Key_Help},
    {93, Qt::Key_Menu},     {144, Qt::Key_NumLock},   {145, Qt::Key_ScrollLock},
}};

std::optional<Qt::Key> qtKeyOf(int vk) {
    if (vk >= '0' && vk <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (vk - '0'));
    if (vk >= 'A' && vk <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (vk - 'A'));
    if (vk >= 96 && vk <= 105) return static_cast<Qt::Key>(Qt::Key_0 + (vk - 96));  // keypad digits
    // F1 to F24 are consecutive in both numberings: 115 is 112 + 3 and gives F4.
    if (vk >= 112 && vk <= 135) return static_cast<Qt::Key>(Qt::Key_F1 + (vk - 112));
    for (const auto& [code, key] : kKeys)
        if (code == vk) return key;
    return std::nullopt;
}

// Qt uses one key value for both sets of digits, so keypad tells them apart: 5 gives 53 on the
// main row and 101 on the keypad. 0 means no code.
int vkOf(int key, bool keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : '0') + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // Qt has separate values for the keypad's Enter and for Shift+Tab. They are folded onto Return
    // and Tab here because kKeys does not list them.
    if (key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backtab) return 9;
    for (const auto& [code, qtKey] : kKeys)
        if (qtKey == key) return code;
    return 0;
}

}  // namespace

QKeySequence keySequenceOfShortCut(int code) {
    const auto key = qtKeyOf(code & 0xFF);
    if (!key) return {};
    Qt::KeyboardModifiers modifiers;
    if (code & scShift) modifiers |= Qt::ShiftModifier;
    if (code & scCtrl) modifiers |= Qt::ControlModifier;
    if (code & scAlt) modifiers |= Qt::AltModifier;
    // qtKeyOf maps both sets of digits to the same Qt keys; the modifier restores the difference,
    // so 101 becomes keypad 5 and 53 plain 5.
    if ((code & 0xFF) >= 96 && (code & 0xFF) <= 105) modifiers |= Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(modifiers, *key));
}

// Shift+Tab arrives as Key_Backtab: vkOf gives 9, Shift adds 0x2000, and the code is 0x2009.
int shortCutOfKeyEvent(const QKeyEvent& event) {
    const int vk = vkOf(event.key(), event.modifiers() & Qt::KeypadModifier);
    if (vk == 0) return 0;
    int code = vk;
    if (event.modifiers() & Qt::ShiftModifier) code |= scShift;
    if (event.modifiers() & Qt::ControlModifier) code |= scCtrl;
    if (event.modifiers() & Qt::AltModifier) code |= scAlt;
    return code;
}

std::optional<QChar> keyChar(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier) return std::nullopt;  // a menu key, it types nothing
    const int key = event.key();
    // Settled before the Ctrl test below, so Ctrl+Enter still gives 13.
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return QChar(13);
        case Qt::Key_Escape: return QChar(27);
        case Qt::Key_Backspace: return QChar(8);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return std::nullopt;
        default: break;
    }
    if (modifiers & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    const QChar c = text.at(0);
    if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;
    return c;
}

}  // namespace vorna::ui
