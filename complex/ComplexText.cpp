#include "ComplexText.h"

#include "Errors.h"
#include "NumberText.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A cursor over the text being parsed; a failure names where it stopped.
class Reader {
public:
    Reader(const QString& text, const ComplexTextForm& form)
        : text_(text)
        , form_(form)
    {
    }

    bool atEnd() const { return pos_ >= text_.size(); }

    // Only the blank itself: a tab or a line break is no part of the form.
    void skipBlanks()
    {
        while (!atEnd() && text_[pos_] == u' ')
            ++pos_;
    }

    bool take(QChar c)
    {
        if (atEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }

    bool takeSymbol()
    {
        const QString& symbol = form_.imaginarySymbol;
        if (symbol.isEmpty() || !QStringView(text_).mid(pos_).startsWith(symbol, Qt::CaseInsensitive))
            return false;
        pos_ += symbol.size();
        return true;
    }

    // Leading blanks, an optional sign, digits with at most one separator
    // (the locale's, as the text form writes it, or a point, as typed
    // anywhere) and an optional exponent. Stops at the first character that
    // cannot belong to the number, as strtod does; consumes nothing when
    // there is no number or it lies beyond the double range.
    std::optional<double> number()
    {
        const QChar separator = numtext::decimalSeparator();
        const qsizetype n = text_.size();
        qsizetype p = pos_;
        while (p < n && text_[p] == u' ')
            ++p;
        std::string canonical;
        if (p < n && (text_[p] == u'+' || text_[p] == u'-')) {
            if (text_[p] == u'-')
                canonical += '-';
            ++p;
        }
        int digits = 0;
        bool separatorSeen = false;
        for (; p < n; ++p) {
            const QChar c = text_[p];
            if (isDigit(c)) {
                canonical += char(c.unicode());
                ++digits;
            } else if (!separatorSeen && (c == u'.' || c == separator)) {
                canonical += '.';
                separatorSeen = true;
            } else {
                break;
            }
        }
        if (digits == 0)
            return std::nullopt;
        // An 'e' without exponent digits is left for the caller, as in "3e".
        if (p < n && (text_[p] == u'e' || text_[p] == u'E')) {
            qsizetype q = p + 1;
            std::string exponent = "e";
            if (q < n && (text_[q] == u'+' || text_[q] == u'-'))
                exponent += char(text_[q++].unicode());
            if (q < n && isDigit(text_[q])) {
                for (; q < n && isDigit(text_[q]); ++q)
                    exponent += char(text_[q].unicode());
                canonical += exponent;
                p = q;
            }
        }
        long double value = 0;
        if (!numtext::tryToExtendedPoint(QString::fromStdString(canonical), value) || std::fabs(value) > DBL_MAX)
            return std::nullopt;
        pos_ = p;
        return double(value);
    }

    // The sign of a symbol that stands without a number ("i", "-i"): the
    // number is then 1. Consumes the sign, not the symbol.
    std::optional<double> signOfBareSymbol()
    {
        const qsizetype start = pos_;
        skipBlanks();
        double sign = 1;
        if (take(u'-'))
            sign = -1;
        else
            take(u'+');
        const qsizetype beforeSymbol = pos_;
        if (takeSymbol()) {
            pos_ = beforeSymbol;
            return sign;
        }
        pos_ = start;
        return std::nullopt;
    }

    void expectEnd()
    {
        skipBlanks();
        if (!atEnd())
            fail(QStringLiteral("Unexpected characters"));
    }

    [[noreturn]] void failSymbol() const
    {
        fail(QStringLiteral("Could not parse required '%1' symbol").arg(form_.imaginarySymbol));
    }

    [[noreturn]] void fail(const QString& what) const
    {
        throw ConvertError(
            QStringLiteral("%1 [%2<?>%3]").arg(what, text_.left(pos_), text_.mid(pos_)).toStdString());
    }

private:
    const QString& text_;
    const ComplexTextForm& form_;
    qsizetype pos_ = 0;
};

} // namespace

QString ToText(const TComplex& value, const ComplexTextForm& form)
{
    const QString real = numtext::general(value.Real);
    const QString magnitude = numtext::general(std::fabs(value.Imaginary));
    const QString sign = value.Imaginary < 0 ? QStringLiteral("-") : QStringLiteral("+");
    if (form.symbolBeforeNumber)
        return QStringLiteral("%1 %2 %3%4").arg(real, sign, form.imaginarySymbol, magnitude);
    return QStringLiteral("%1 %2 %3%4").arg(real, sign, magnitude, form.imaginarySymbol);
}

TComplex Parse(const QString& text, const ComplexTextForm& form)
{
    Reader r(text, form);
    const bool before = form.symbolBeforeNumber;

    std::optional<double> first = r.number();
    if (!first) {
        // A pure imaginary that starts with the symbol: "i", "-i", or "i4".
        const std::optional<double> sign = r.signOfBareSymbol();
        if (sign && before) {
            r.takeSymbol();
            r.skipBlanks();
            const std::optional<double> magnitude = r.number();
            if (!magnitude)
                r.fail(QStringLiteral("Could not parse imaginary portion"));
            r.expectEnd();
            return TComplex::From(0, *sign * *magnitude);
        }
        first = sign;
    }
    if (!first)
        r.fail(QStringLiteral("Could not parse real portion"));

    r.skipBlanks();
    if (!before && r.takeSymbol()) {
        // A pure imaginary: "4i", "-4i", "i".
        r.expectEnd();
        return TComplex::From(0, *first);
    }
    if (r.atEnd())
        return TComplex::From(*first, 0);

    double sign = 1;
    if (r.take(u'-'))
        sign = -1;
    else if (!r.take(u'+'))
        r.fail(QStringLiteral("Could not parse required '+' (or '-') symbol"));
    r.skipBlanks();
    if (before) {
        if (!r.takeSymbol())
            r.failSymbol();
        r.skipBlanks();
    }
    std::optional<double> magnitude = r.number();
    if (!magnitude && !before)
        magnitude = r.signOfBareSymbol(); // "3 + i"
    if (!magnitude)
        r.fail(QStringLiteral("Could not parse imaginary portion"));
    if (!before) {
        r.skipBlanks();
        if (!r.takeSymbol())
            r.failSymbol();
    }
    r.expectEnd();
    return TComplex::From(*first, sign * *magnitude);
}
