#pragma once
// The dark translucent layer that popups put over the screen. It swallows the presses and
// releases it filters and emits click() for a press followed by a release.
#include "baseui_export.h"
#include <QRect>
#include <QWidget>

class BASEUI_EXPORT CMaskFrame : public QWidget
{
    Q_OBJECT
public:
    explicit CMaskFrame(QWidget* parent = nullptr);
    ~CMaskFrame() override;

    // The part to darken; a null rectangle darkens the whole mask.
    void SetMaskRect(const QRect& rc);
    QRect GetMaskRect() const { return m_rcMask; }
    void ResetDown() { m_bDown = false; }
    bool IsDown() const { return m_bDown; }

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

signals:
    void click();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool m_bDown = false;
    QRect m_rcMask;
};
