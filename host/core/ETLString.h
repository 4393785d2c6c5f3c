#pragma once
// The in-house template library's strings: reference-counted, copy-on-write, zero-terminated.
// chReferenceStringT<char> holds UTF-8, chReferenceStringT<unsigned short> UTF-16.
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

template <typename T>
class chReferenceStringT
{
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    chReferenceStringT() = default;
    chReferenceStringT(const T* text) { assign(text, text ? lengthOf(text) : 0); }
    chReferenceStringT(const T* text, size_t length) { assign(text, text ? length : 0); }
    chReferenceStringT(size_t count, T ch)
    {
        if (count == 0)
            return;
        auto data = std::make_shared<std::vector<T>>(count + 1, ch);
        data->back() = T(0);
        m_pData = std::move(data);
    }
    template <typename U = T, typename = std::enable_if_t<std::is_same<U, char>::value>>
    chReferenceStringT(const std::string& text)
    {
        assign(text.data(), text.size());
    }

    const T* c_str() const { return m_pData ? m_pData->data() : emptyText(); }
    size_t size() const { return m_pData ? m_pData->size() - 1 : 0; }
    size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    void clear() { m_pData.reset(); }
    // Out-of-range reads give 0 rather than touching memory past the end.
    T operator[](size_t i) const { return i < size() ? (*m_pData)[i] : T(0); }
    long useCount() const { return m_pData ? m_pData.use_count() : 0; }

    chReferenceStringT substr(size_t pos, size_t count = npos) const
    {
        const size_t n = size();
        if (pos >= n)
            return chReferenceStringT();
        if (count > n - pos)
            count = n - pos;
        return chReferenceStringT(c_str() + pos, count);
    }
    size_t find(T ch, size_t from = 0) const
    {
        for (size_t i = from; i < size(); ++i)
            if ((*m_pData)[i] == ch)
                return i;
        return npos;
    }
    size_t find(const chReferenceStringT& s, size_t from = 0) const
    {
        const size_t n = size(), m = s.size();
        if (m == 0)
            return from <= n ? from : npos;
        for (size_t i = from; m <= n && i <= n - m; ++i) {
            size_t k = 0;
            while (k < m && (*m_pData)[i + k] == s[k])
                ++k;
            if (k == m)
                return i;
        }
        return npos;
    }
    bool startsWith(const chReferenceStringT& s) const { return s.size() <= size() && substr(0, s.size()) == s; }

    chReferenceStringT& operator+=(const chReferenceStringT& other) { return append(other.c_str(), other.size()); }
    chReferenceStringT& operator+=(const T* text) { return append(text, text ? lengthOf(text) : 0); }
    chReferenceStringT& operator+=(T ch) { return append(&ch, 1); }
    chReferenceStringT operator+(const chReferenceStringT& other) const
    {
        chReferenceStringT r(*this);
        r += other;
        return r;
    }

    bool operator==(const chReferenceStringT& o) const { return compare(o) == 0; }
    bool operator!=(const chReferenceStringT& o) const { return compare(o) != 0; }
    bool operator<(const chReferenceStringT& o) const { return compare(o) < 0; }
    // Unsigned code-unit comparison, so UTF-8 strings sort by byte.
    int compare(const chReferenceStringT& o) const
    {
        const size_t n = size() < o.size() ? size() : o.size();
        for (size_t i = 0; i < n; ++i) {
            using U = std::make_unsigned_t<T>;
            const U a = static_cast<U>((*this)[i]), b = static_cast<U>(o[i]);
            if (a != b)
                return a < b ? -1 : 1;
        }
        return size() == o.size() ? 0 : (size() < o.size() ? -1 : 1);
    }

private:
    static size_t lengthOf(const T* text)
    {
        size_t n = 0;
        while (text[n])
            ++n;
        return n;
    }
    static const T* emptyText()
    {
        static const T zero = T(0);
        return &zero;
    }
    void assign(const T* text, size_t length)
    {
        m_pData.reset();
        append(text, length);
    }
    chReferenceStringT& append(const T* text, size_t length)
    {
        if (!text || length == 0)
            return *this;
        if (m_pData && m_pData.use_count() == 1 &&
            (text < m_pData->data() || text >= m_pData->data() + m_pData->size())) {
            m_pData->pop_back();
            m_pData->insert(m_pData->end(), text, text + length);
            m_pData->push_back(T(0));
            return *this;
        }
        // The buffer is shared (or the text lies in it): write a new one, so copies keep their text.
        auto data = std::make_shared<std::vector<T>>();
        data->reserve(size() + length + 1);
        data->insert(data->end(), c_str(), c_str() + size());
        data->insert(data->end(), text, text + length);
        data->push_back(T(0));
        m_pData = std::move(data);
        return *this;
    }

    std::shared_ptr<std::vector<T>> m_pData;
};

using chStringA = chReferenceStringT<char>;
using chStringW = chReferenceStringT<unsigned short>;

template <typename T>
chReferenceStringT<T> operator+(const T* a, const chReferenceStringT<T>& b)
{
    return chReferenceStringT<T>(a) + b;
}

namespace ETL_MiscHelper {
// UTF-16 to UTF-8 and back; unpaired surrogates and invalid UTF-8 become U+FFFD.
chReferenceStringT<char> chW2UTF8(const chReferenceStringT<unsigned short>& text);
chReferenceStringT<unsigned short> chUTF82W(const chReferenceStringT<char>& text);
}

namespace ETL_StringHelper {
// Takes the phrase before the first `token` out of strSource (the token is dropped as well).
// False, with an empty phrase, when strSource is empty.
bool etlPeekPhraseByCharToken(chReferenceStringT<char>& strSource, chReferenceStringT<char>& strPhrase, char token);
}

// vsnprintf into buf (always terminated when size > 0); the length the full text needs, or -1.
int CommonAPI_FormatString(char* buf, size_t size, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
// The same into a string of any length.
chReferenceStringT<char> CommonAPI_FormatString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// QString conversions of UTF-8 strings; bTranslate passes the text through the language helper.
// They stand beside the language helper (LanguageHelper.cpp), so that the string type needs
// nothing of translation or configuration.
QString toQString(const chReferenceStringT<char>& text, bool bTranslate = false);
QString toQString(const std::string& text, bool bTranslate = false);
QString toQString(const char* text, bool bTranslate = false);
std::string fromQString(const QString& text);
// QString to UTF-16 in-house string and back.
chReferenceStringT<unsigned short> toWString(const QString& text);
QString toQString(const chReferenceStringT<unsigned short>& text);
