#pragma once
// A pointer to an interface that reads null once the object behind it is gone, when that object is
// a QObject. Interfaces implemented by plain objects rely on their detach rules instead.
#include <QObject>
#include <QPointer>

template <class T>
class CInterfaceGuard
{
public:
    CInterfaceGuard() = default;
    explicit CInterfaceGuard(T* p) { reset(p); }

    void reset(T* p = nullptr)
    {
        m_p = p;
        QObject* obj = p ? dynamic_cast<QObject*>(p) : nullptr;
        m_guard = obj;
        m_bTracked = obj != nullptr;
    }

    T* get() const { return (m_bTracked && m_guard.isNull()) ? nullptr : m_p; }
    // The stored pointer, even when its object died: only to compare, never to call.
    const T* raw() const { return m_p; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    T* m_p = nullptr;
    QPointer<QObject> m_guard;
    bool m_bTracked = false;
};
