#pragma once
// A made-up contact directory for the staged device tree and the benchmarks: names in several
// scripts, numbers in several national forms, every presence state, photos for some.
#include "ContactDirectory.h"

#include <QList>
#include <QString>

// `count` contacts, the same for the same count. Every `photoEvery`-th gets a photo at the device
// path "/config/contacts/photo/<n>.png", drawn into `photoRealDir` (none when that is empty).
QList<ContactRecord> ContactGen_Make(int count, int photoEvery, const QString& photoRealDir);
