using System;
using System.Globalization;
using System.Numerics;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using System.Runtime.Intrinsics;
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
    /// for (<see cref="XmlMarks"/>). Text that holds none of these is written as it is: each run of
    /// such characters is found by a vectorised search and written whole.
    /// </summary>
    internal static class XmlText
    {
        /// <summary>The text as the content of an element.</summary>
        internal static string Text(string text, XmlMarks marks) => Written(text, marks, false);

        /// <summary>The text as an attribute's value (between quotes of either kind when the marks
        /// escape that kind).</summary>
        internal static string Attribute(string text, XmlMarks marks) => Written(text, marks, true);

        /// <summary><see cref="Text"/> appended to the builder (nothing for a null text).</summary>
        internal static StringBuilder AppendText(this StringBuilder to, string text, XmlMarks marks)
        {
            if (text != null) Write(to, text, RunEnd(text, 0, marks, false), marks, false);
            return to;
        }

        /// <summary><see cref="Attribute"/> appended to the builder (nothing for a null text).</summary>
        internal static StringBuilder AppendAttribute(this StringBuilder to, string text, XmlMarks marks)
        {
            if (text != null) Write(to, text, RunEnd(text, 0, marks, true), marks, true);
            return to;
        }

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
            int first = RunEnd(text, 0, marks, attribute);
            if (first == text.Length) return text;
            var written = new StringBuilder(text.Length + 16);
            Write(written, text, first, marks, attribute);
            return written.ToString();
        }

        /// <summary>Writes the text, whose first character not written as it is lies at the index
        /// (see <see cref="RunEnd"/>).</summary>
        private static void Write(StringBuilder to, string text, int first, XmlMarks marks, bool attribute)
        {
            int start = 0, i = first;
            while (true)
            {
                to.Append(text, start, i - start);
                if (i == text.Length) return;
                start = Escaped(to, text, i);
                i = RunEnd(text, start, marks, attribute);
            }
        }

        /// <summary>The index of the first character from the index on that is not written as it
        /// is (the text's length when there is none).</summary>
        private static int RunEnd(string text, int i, XmlMarks marks, bool attribute)
        {
            int set = Set(marks, attribute);
            int bit = 1 << set;
            bool latin1 = (marks & XmlMarks.Latin1) != 0, astral = (marks & XmlMarks.Astral) != 0;
            byte[] ascii = AsciiAsItIs;
            while (true)
            {
                // A few characters one by one, since the runs between marks are often short, ...
                for (int end = Math.Min(text.Length, i + OneByOne); i < end;)
                {
                    char c = text[i];
                    if (c < ascii.Length)
                    {
                        if ((ascii[c] & bit) == 0) return i;
                        i++;
                    }
                    else if (c < '\u00A0' || c > '\u00FF' && c < '\uD800' || c >= '\uE000' && c <= '\uFFFD') i++;
                    else if (c <= '\u00FF' && !latin1) i++;
                    else if (!astral && Pair(text, i)) i += 2;
                    else return i;
                }
                if (i >= text.Length) return text.Length;
                // ... then the rest of the run by a vectorised search.
                i = Search(text, i, (marks & XmlMarks.Quote) != 0, (marks & XmlMarks.Apostrophe) != 0);
            }
        }

        /// <summary>
        /// The index of the first character from the index on that may not be written as it is, a
        /// vector of characters at a time: a character below a space or beyond U+007F, the markup's
        /// own, and a quote that the marks escape. Where too few are left for a vector, the index of
        /// the first of them (so that <see cref="RunEnd"/> looks at them one by one).
        /// </summary>
        private static int Search(string text, int i, bool quote, bool apostrophe)
        {
            if (!Vector128.IsHardwareAccelerated) return i;
            ref ushort units = ref Unsafe.As<char, ushort>(ref MemoryMarshal.GetReference(text.AsSpan()));
            Vector128<ushort> space = Vector128.Create((ushort)' '), letters = Vector128.Create((ushort)('\u007F' - ' ')),
                              ampersand = Vector128.Create((ushort)'&'), less = Vector128.Create((ushort)'<'),
                              greater = Vector128.Create((ushort)'>'),
                              // A quote the marks leave as it is is looked for as an ampersand again.
                              double_ = Vector128.Create((ushort)(quote ? '"' : '&')),
                              single = Vector128.Create((ushort)(apostrophe ? '\'' : '&'));
            // The loop's bound keeps each vector within the text.
            for (; i <= text.Length - Vector128<ushort>.Count; i += Vector128<ushort>.Count)
            {
                Vector128<ushort> c = Vector128.LoadUnsafe(ref units, (nuint)i);
                Vector128<ushort> marked = Vector128.GreaterThan(c - space, letters) | Vector128.Equals(c, ampersand) |
                                           Vector128.Equals(c, less) | Vector128.Equals(c, greater) |
                                           Vector128.Equals(c, double_) | Vector128.Equals(c, single);
                if (marked != Vector128<ushort>.Zero) return i + BitOperations.TrailingZeroCount(marked.ExtractMostSignificantBits());
            }
            return i;
        }

        /// <summary>Writes what the character (or the pair of surrogates) at the index becomes, one
        /// that <see cref="RunEnd"/> found is not written as it is under the marks asked for; the
        /// index after it.</summary>
        private static int Escaped(StringBuilder to, string text, int i)
        {
            char c = text[i];
            if (Pair(text, i))
            {
                Reference(to, char.ConvertToUtf32(c, text[i + 1]));
                return i + 2;
            }
            switch (c)
            {
                case '&': to.Append("&amp;"); break;
                case '<': to.Append("&lt;"); break;
                case '>': to.Append("&gt;"); break;
                case '"': to.Append("&quot;"); break;
                case '\'': to.Append("&#39;"); break;
                case '\r': to.Append("&#13;"); break;
                case '\t' or '\n': Reference(to, c); break;
                case >= '\u00A0' and <= '\u00FF': Reference(to, c); break;
            }
            // Anything else is a character XML cannot hold, which is left out.
            return i + 1;
        }

        /// <summary>How many characters <see cref="RunEnd"/> looks at one by one before it searches
        /// (more than a vector holds, so that what is left at the text's end is among them).</summary>
        private const int OneByOne = 16;

        /// <summary>The number of the set of characters of U+0000 to U+007F written as they are
        /// under the marks, in an element's content or an attribute's value: the quotes' marks are
        /// its first two bits, an attribute the third.</summary>
        private static int Set(XmlMarks marks, bool attribute) =>
            (int)(marks & (XmlMarks.Quote | XmlMarks.Apostrophe)) | (attribute ? 4 : 0);

        /// <summary>Whether the character of U+0000 to U+007F is written as it is in the set.</summary>
        private static bool AsItIs(char c, int set) =>
            c is '\t' or '\n' ? (set & 4) == 0 :
            c >= ' ' && c is not ('&' or '<' or '>') && !(c == '"' && (set & (int)XmlMarks.Quote) != 0) &&
            !(c == '\'' && (set & (int)XmlMarks.Apostrophe) != 0);

        /// <summary>For each character of U+0000 to U+007F, a bit of each set that writes it as it is.</summary>
        private static readonly byte[] AsciiAsItIs = AsciiTable();

        private static byte[] AsciiTable()
        {
            var table = new byte[0x80];
            for (char c = '\0'; c < table.Length; c++)
                for (int set = 0; set < 8; set++)
                    if (AsItIs(c, set)) table[c] |= (byte)(1 << set);
            return table;
        }

        /// <summary>Whether a high surrogate at the index has its low one after it.</summary>
        private static bool Pair(string text, int i) =>
            char.IsHighSurrogate(text[i]) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1]);

        /// <summary>Whether XML 1.0 holds the character alone (a surrogate never).</summary>
        private static bool Holds(char c) =>
            c is '\t' or '\n' or '\r' || c >= ' ' && c < '\uD800' || c >= '\uE000' && c <= '\uFFFD';

        private static void Reference(StringBuilder written, int code) =>
            written.Append(CultureInfo.InvariantCulture, $"&#{code};");
    }
}
