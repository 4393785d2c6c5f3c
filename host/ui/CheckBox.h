#pragma once
// The host's check box of settings rows: a QCheckBox whose value pages read and write as data.
#include <QCheckBox>

class qCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit qCheckBox(QWidget* parent = nullptr);
    explicit qCheckBox(const QString& text, QWidget* parent = nullptr);

    // Checked state; setting it emits toggled() and dataChanged() only on a change.
    void SetData(bool bChecked);
    bool GetData() const;

signals:
    void dataChanged(bool bChecked);
};
