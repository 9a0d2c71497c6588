#pragma once
#include <QtGlobal>

#include <functional>

// A text or bytes handed to a reader `piece` at a time, counting the pieces the reader asked for.
template <class Text>
struct CountedPieces
{
    Text text;
    qsizetype piece = 4096;
    int asked = 0;

    std::function<bool(Text& appendTo)> Pieces()
    {
        return [this, at = qsizetype(0)](Text& appendTo) mutable {
            if (at >= text.size())
                return false;
            ++asked;
            appendTo += text.mid(at, piece);
            at += piece;
            return true;
        };
    }
};
