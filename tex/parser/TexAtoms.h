#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quotaro {

// The kinds of atoms. The order matters: TexAtomTypName names them by position.
enum TTexAtomTyp {
    ttBegin,
    ttEnd,
    ttNewLine,
    ttNumber,
    ttLetter,
    ttGreek,
    ttSymbol,
    ttChar,
    ttFunction,
    ttSpace,
    ttLeft,
    ttRight,
    ttColor,
    ttFett,
    ttKursiv,
    ttRoman,
    ttMathbb,
    ttText,
    ttOverline,
    ttUnderline,
    ttDoubleUnderline,
    ttBoldUnderline,
    ttWideUnderline,
    ttCrossout,
    ttHoch,
    ttTief,
    ttFrac,
    ttTFrac,
    ttSqrt,
    ttBinom,
    ttFontsize,
};

// tbUninitialized: the delimiter is not known yet (a bracket before its
// delimiter is read, a temporary bracket before it is paired).
enum TTexBracketTyp {
    tbPar,
    tbBrack,
    tbVert,
    tbVvert,
    tbBrace,
    tbAngle,
    tbCeil,
    tbFloor,
    tbInvisible,
    tbUninitialized,
};

struct TTexBefehl;

// The enumerator's name ("ttFrac", "tbPar"); "?" outside the enumeration.
std::string_view TexAtomTypName(TTexAtomTyp t);
std::string_view TexBracketTypName(TTexBracketTyp b);

// Base of all atoms. The block references and the layout fields are filled
// by the linking passes and the layout; the list owns every atom.
class TTexAtom {
public:
    std::string FStr;          // source text: the character, or backslash and command name
    std::int32_t FPosInString; // 1-based character position in the trimmed formula; 0 for the root pair
    TTexAtomTyp FTyp;
    // The command table entry of a command's own atom, as the tokenizer made
    // it; null for any other atom.
    const TTexBefehl* FBefehl = nullptr;
    std::int32_t FLink = -1;
    TTexAtom* FPrevLineStartInThisBlock = nullptr;
    TTexAtom* FBeginOfBlock = nullptr;
    TTexAtom* FParent = nullptr;
    std::int32_t FAtomIndex = 0;
    bool FCursorAllowed = false;
    bool FFlagAbsoluteCursorDataAvailable = false;
    std::int32_t FxCursor = 0;
    std::int32_t FyCursorStart = 0;
    std::int32_t FyCursorEnd = 0;
    std::int32_t FWidth = 0;
    std::int32_t FAscent = 0;
    std::int32_t FDescent = 0;
    std::int32_t FExactAscent = 0;
    std::int32_t FExactDescent = 0;

    TTexAtom(std::string s, TTexAtomTyp t, std::int32_t p)
        : FStr(std::move(s)),
          FPosInString(p),
          FTyp(t)
    {
    }
    TTexAtom(const TTexAtom&) = delete;
    TTexAtom& operator=(const TTexAtom&) = delete;
    virtual ~TTexAtom() = default;

    std::int32_t height() const { return FAscent + FDescent; }
    std::int32_t exactHeight() const { return FExactAscent + FExactDescent; }
    void SetAbsoluteCursorData(std::int32_t x, std::int32_t yStart, std::int32_t yEnd);
};

// Begin of a block or of a line: groups, line breaks, the root and, through
// TTexLeftBracket, left brackets.
class TTexBegin : public TTexAtom {
public:
    std::int32_t FdyCursorStart = 0;
    std::int32_t FdyCursorEnd = 0;
    std::int32_t FBlockDescent = 0;
    std::int32_t FBlockExactDescent = 0;
    std::int32_t FBlockWidth = 0;
    std::int32_t FLinkNextLineInCurrentBlockElseEnd = -1;
    std::int32_t FdyPrevBaseline = 0;
    bool FFlagVerwendeStandardgrundlinienabstand = true;
    std::int32_t FGrundlinienabstandDavor = 0; // thousandths of the font height
    bool FIstBlockEditierbar = false;
    std::optional<std::uint32_t> FBgColor; // red + green * 256 + blue * 65536; none by default

    using TTexAtom::TTexAtom;

    std::int32_t BlockHeight() const { return FAscent + FBlockDescent; }
    std::int32_t BlockExactHeight() const { return FExactAscent + FBlockExactDescent; }
    void SetRelativeCursorData(std::int32_t dyStart, std::int32_t dyEnd);
    void SetzeGrundlinienabstandDavor(std::int32_t d);
    void LoescheGrundlinienabstandDavor();
    std::int32_t GrundlinienabstandDavor() const { return FGrundlinienabstandDavor; }
    TTexBegin* SetEditierbar(bool b);
};

// Kind and temporary mark of a bracket; the rest is measured by the layout.
class TBracketData {
public:
    TTexBracketTyp FBracketTyp;
    bool FTemp;
    std::int32_t FBracketLeftFree = 0;
    std::int32_t FBracketExactWidth = 0;
    std::int32_t FSingleBracketExactWidth = -1; // -1: not set
    std::int32_t FdyUpperBracketBase = 0;
    std::int32_t FdyMiddleBracketBase = 0;
    std::int32_t FdyLowerBracketBase = 0;
    std::int32_t FdyUpperBracketTop = 0;
    std::int32_t FdyUpperBracketBottom = 0;
    std::int32_t FdyLowerBracketTop = 0;
    std::int32_t FdyLowerBracketBottom = 0;
    std::int32_t FcountBrackets = 1;

    TBracketData(TTexBracketTyp b, bool temp)
        : FBracketTyp(b),
          FTemp(temp)
    {
    }

    std::int32_t singleBracketExactWidth() const
    {
        return FSingleBracketExactWidth == -1 ? FBracketExactWidth : FSingleBracketExactWidth;
    }
};

class TTexLeftBracket : public TTexBegin {
public:
    std::unique_ptr<TBracketData> FBracketData;
    std::int32_t FContentWidth = 0;

    TTexLeftBracket(std::string s, TTexAtomTyp t, std::int32_t p, TTexBracketTyp b, bool temp)
        : TTexBegin(std::move(s), t, p),
          FBracketData(std::make_unique<TBracketData>(b, temp))
    {
    }
};

class TTexRightBracket : public TTexAtom {
public:
    std::unique_ptr<TBracketData> FBracketData;

    TTexRightBracket(std::string s, TTexAtomTyp t, std::int32_t p, TTexBracketTyp b, bool temp)
        : TTexAtom(std::move(s), t, p),
          FBracketData(std::make_unique<TBracketData>(b, temp))
    {
    }
};

class TTexColor : public TTexAtom {
public:
    std::string Fname; // the named form's name; empty for [RGB]
    std::int32_t R_ = 0;
    std::int32_t G_ = 0;
    std::int32_t B_ = 0;
    bool Fvisible = true;
    bool FNoWidth = false;

    using TTexAtom::TTexAtom;

    std::int32_t R() const { return R_; }
    std::int32_t G() const { return G_; }
    std::int32_t B() const { return B_; }
    // The colour as the renderer uses it.
    std::uint32_t color() const { return std::uint32_t(R_) + std::uint32_t(G_) * 256u + std::uint32_t(B_) * 65536u; }
    void setRGB(std::int32_t r, std::int32_t g, std::int32_t b);
    void setVisible(bool v) { Fvisible = v; }
    void setNoWidth(bool n) { FNoWidth = n; }
};

class TTexFontSize : public TTexAtom {
public:
    std::int32_t FSize = 0;
    std::int32_t FBaseLineSkip = 0; // stored, not laid out

    using TTexAtom::TTexAtom;

    std::int32_t size() const { return FSize; }
    std::int32_t baseLineSkip() const { return FBaseLineSkip; }
};

// Over-, under-, double, bold underline and strike-out.
class TTexLined : public TTexAtom {
public:
    std::int32_t FdyLineToNormalBase = 0;
    std::int32_t FdySecondLineToLine = 0;
    std::int32_t FdxFromBlockBorder = 0;

    using TTexAtom::TTexAtom;
};

class TTexFrac : public TTexAtom {
public:
    std::int32_t FdyZaehlerBaseToNormalBase = 0;
    std::int32_t FdyNormalBaseToNennerBase = 0;

    using TTexAtom::TTexAtom;
};

class TTexSqrt : public TTexAtom {
public:
    std::int32_t FExponentWidth = 0;
    std::int32_t FSqrtSignWidth = 0;
    std::int32_t FRadikandWidth = 0;
    std::int32_t FdyWurzelTop = 0;
    std::int32_t FdyWurzelExpLine = 0;
    std::int32_t FdyWurzelBottom = 0;

    using TTexAtom::TTexAtom;
};

// Greek letters and symbols. FAscii is the symbol-font code of a Greek
// letter or of \pm; 0 for the other symbols, which the layout finds by FStr.
class TTexSymbol : public TTexAtom {
public:
    std::int32_t FAscii = 0;

    TTexSymbol(std::string s, TTexAtomTyp t, std::int32_t p, std::int32_t code = 0)
        : TTexAtom(std::move(s), t, p),
          FAscii(code)
    {
    }

    std::int32_t Ascii() const { return FAscii; }
};

// \text{...}: FStr is always "\text"; FText is the text (one character after splitting).
class TTexText : public TTexAtom {
public:
    std::string FText;

    TTexText(std::string s, TTexAtomTyp t, std::int32_t p, std::string text)
        : TTexAtom(std::move(s), t, p),
          FText(std::move(text))
    {
    }

    const std::string& text() const { return FText; }
};

class TTexAtomList;

// The editing caret: an atom index in its formula. Nothing moves or shows it yet.
class TTexCursor {
public:
    TTexAtomList* FFormel;
    std::int32_t FPos = 1;

    explicit TTexCursor(TTexAtomList* formel)
        : FFormel(formel)
    {
    }

    void reset() { FPos = 1; }
};

} // namespace quotaro
