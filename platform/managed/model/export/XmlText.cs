using System;
using System.Globalization;
using System.Text;

namespace Zelkor.Zeduva.Export
{
    /// <summary>The characters that an export writes as character references besides "&amp;", "&lt;"
    /// and "&gt;", which every export writes so.</summary>
    [Flags]
    internal enum XmlMarks
    {
        None = 0,
        /// <summary>A double quote, as "&amp;quot;".</summary>
        Quote = 1,
        /// <summary>An apostrophe, as "&amp;#39;".</summary>
        Apostrophe = 2,
        /// <summary>A character of U+00A0 to U+00FF, by its number.</summary>
        Latin1 = 4,
        /// <summary>A character beyond the basic plane, by its number.</summary>
        Astral = 8,
        /// <summary>What the HTML output has always written as references.</summary>
        Html = Quote | Apostrophe | Latin1 | Astral,
    }

    /// <summary>
    /// The one writer of text into the XML that the model writes (SVG, HTML, MathML, the values of
    /// a web template), so that what it writes parses as XML 1.0 whatever the text holds: a
    /// character that XML cannot hold (a control character other than a tab, a line feed or a
    /// carriage return, U+FFFE, U+FFFF, a surrogate that is not half of a pair) is left out; a
    /// carriage return is written as a character reference, since a parser reads a raw one as a
    /// line feed; in an attribute's value a tab and a line feed are references too, since a parser
    /// reads raw ones as spaces. The markup's characters are escaped, and those the export asks
    /// for (<see cref="XmlMarks"/>). Text that holds none of these is written as it is.
    /// </summary>
    internal static class XmlText
    {
        /// <summary>The text as the content of an element.</summary>
        internal static string Text(string text, XmlMarks marks) => Written(text, marks, false);

        /// <summary>The text as an attribute's value (between quotes of either kind when the marks
        /// escape that kind).</summary>
        internal static string Attribute(string text, XmlMarks marks) => Written(text, marks, true);

        /// <summary>
        /// The text as what lies between "&lt;!--" and "--&gt;": a comment holds no references,
        /// so what XML cannot hold is left out, a carriage return (with the line feed after it)
        /// is written as the line feed a parser would read, two hyphens in a row are parted by a
        /// space, and a space follows a hyphen at the end.
        /// </summary>
        internal static string Comment(string text)
        {
            if (text == null) return "";
            var comment = new StringBuilder(text.Length + 8);
            for (int i = 0; i < text.Length; i++)
            {
                char c = text[i];
                if (c == '\r')
                {
                    if (i + 1 < text.Length && text[i + 1] == '\n') i++;
                    comment.Append('\n');
                }
                else if (Pair(text, i))
                {
                    comment.Append(text, i++, 2);
                }
                else if (Holds(c))
                {
                    if (c == '-' && comment.Length > 0 && comment[comment.Length - 1] == '-') comment.Append(' ');
                    comment.Append(c);
                }
            }
            if (comment.Length > 0 && comment[comment.Length - 1] == '-') comment.Append(' ');
            return comment.ToString();
        }

        /// <summary>The text less what XML cannot hold (a pair of surrogates is kept whole).</summary>
        internal static string Legal(string text)
        {
            if (text == null) return null;
            int i = 0;
            while (i < text.Length && (Pair(text, i) || Holds(text[i]))) i += Pair(text, i) ? 2 : 1;
            if (i == text.Length) return text;
            var legal = new StringBuilder(text.Length).Append(text, 0, i);
            for (; i < text.Length; i++)
            {
                if (Pair(text, i)) legal.Append(text, i++, 2);
                else if (Holds(text[i])) legal.Append(text[i]);
            }
            return legal.ToString();
        }

        private static string Written(string text, XmlMarks marks, bool attribute)
        {
            if (text == null) return null;
            int i = 0;
            while (i < text.Length && AsItIs(text, i, marks, attribute)) i += Pair(text, i) ? 2 : 1;
            if (i == text.Length) return text;
            var written = new StringBuilder(text.Length + 16).Append(text, 0, i);
            for (; i < text.Length; i++)
            {
                char c = text[i];
                if (Pair(text, i))
                {
                    if ((marks & XmlMarks.Astral) != 0) Reference(written, char.ConvertToUtf32(c, text[i + 1]));
                    else written.Append(text, i, 2);
                    i++;
                    continue;
                }
                switch (c)
                {
                    case '&': written.Append("&amp;"); continue;
                    case '<': written.Append("&lt;"); continue;
                    case '>': written.Append("&gt;"); continue;
                    case '"' when (marks & XmlMarks.Quote) != 0: written.Append("&quot;"); continue;
                    case '\'' when (marks & XmlMarks.Apostrophe) != 0: written.Append("&#39;"); continue;
                    case '\r': written.Append("&#13;"); continue;
                    case '\t' or '\n' when attribute: Reference(written, c); continue;
                }
                if (!Holds(c)) continue;
                if (c >= '\u00A0' && c <= '\u00FF' && (marks & XmlMarks.Latin1) != 0) Reference(written, c);
                else written.Append(c);
            }
            return written.ToString();
        }

        /// <summary>Whether the character (or the pair of surrogates) at the index is written as it is.</summary>
        private static bool AsItIs(string text, int i, XmlMarks marks, bool attribute)
        {
            if (Pair(text, i)) return (marks & XmlMarks.Astral) == 0;
            return text[i] switch
            {
                '&' or '<' or '>' or '\r' => false,
                '"' => (marks & XmlMarks.Quote) == 0,
                '\'' => (marks & XmlMarks.Apostrophe) == 0,
                '\t' or '\n' => !attribute,
                >= '\u00A0' and <= '\u00FF' => (marks & XmlMarks.Latin1) == 0,
                char c => Holds(c),
            };
        }

        /// <summary>Whether a high surrogate at the index has its low one after it.</summary>
        private static bool Pair(string text, int i) =>
            char.IsHighSurrogate(text[i]) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1]);

        /// <summary>Whether XML 1.0 holds the character alone (a surrogate never).</summary>
        private static bool Holds(char c) =>
            c is '\t' or '\n' or '\r' || c >= ' ' && c < '\uD800' || c >= '\uE000' && c <= '\uFFFD';

        private static void Reference(StringBuilder written, int code) =>
            written.Append("&#").Append(code.ToString(CultureInfo.InvariantCulture)).Append(';');
    }
}
