#pragma once
// The host's password edit: shows bullets, keeps the real password; text() gives the password.
#include <QLineEdit>

class qPswLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit qPswLineEdit(QWidget* parent = nullptr);

    // The real password (the display shows only the mask).
    QString text() const { return QLineEdit::text(); }
    void setText(const QString& password) { QLineEdit::setText(password); }
};
