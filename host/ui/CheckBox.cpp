#include "CheckBox.h"

qCheckBox::qCheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Pages move the focus onto the box and flip it with left and right.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QCheckBox::toggled, this, &qCheckBox::dataChanged);
}

qCheckBox::qCheckBox(const QString& text, QWidget* parent) : qCheckBox(parent)
{
    setText(text);
}

void qCheckBox::SetData(bool bChecked)
{
    setChecked(bChecked);
}

bool qCheckBox::GetData() const
{
    return isChecked();
}
