#pragma once
// PC keys to phone keys: digits, "*", "#" and the arrows as they are, Enter as OK (Qt::Key_Return),
// Escape as the back key (Qt::Key_F13), F1 to F4 the soft keys.
#include <QObject>
#include <QString>

class SimKeyMapper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Sends a phone key press and release to the widget with the keyboard focus (or the top dialog).
void Sim_SendPhoneKey(int key, const QString& text = QString());
// Parses a key name of a script ("5", "*", "#", "up", "ok", "back", "soft1" ... "soft4", "f13");
// -1 for an unknown name. Soft keys come back as -(100 + index).
int Sim_ParseKeyName(const QString& name, QString* text);
