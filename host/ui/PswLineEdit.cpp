#include "PswLineEdit.h"

qPswLineEdit::qPswLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    // The keypad's input method feeds this edit like any other.
    setAttribute(Qt::WA_InputMethodEnabled, true);
}
