#pragma once
// The host's push button of popup boxes and dialogs: a caption over a themed face.
#include <QPushButton>

class qUIPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit qUIPushButton(QWidget* parent = nullptr);
    explicit qUIPushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What a popup box reports to its host; the values belong to the boxes that emit it.
enum POPUPBOX_SIGNAL {
    POPUPBOX_SIGNAL_NONE = 0,
    POPUPBOX_SIGNAL_OK,
    POPUPBOX_SIGNAL_CANCEL,
    POPUPBOX_SIGNAL_TIMEOUT,
};
