using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python text frames, paragraphs, portions, their collections
    /// and factories of managed types that no wrapper type is registered for, so that they come
    /// back as their interfaces and a test can walk the interfaces' own entries.</summary>
    public static unsafe class TextBodyProbe
    {
        private sealed class PlainFrame : TextFrame { }

        private sealed class PlainParagraph : Paragraph { }

        private sealed class PlainPortion : Portion { }

        private sealed class PlainParagraphs : ParagraphCollection { }

        private sealed class PlainPortions : PortionCollection { }

        private sealed class PlainParagraphFactory : ParagraphFactory { }

        private sealed class PlainPortionFactory : PortionFactory { }

        private sealed class PlainFieldType : FieldType { }

        /// <summary>
        /// Fills the out record with a new object of an unregistered type: 0 a text frame, 1 a
        /// paragraph, 2 a portion, 3 a paragraph collection, 4 a portion collection, 5 a paragraph
        /// factory, 6 a portion factory, 8 a field type; 7 gives a text frame of the registered
        /// class, held by no shape. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Plain(int kind, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => kind switch
            {
                0 => new PlainFrame(),
                1 => new PlainParagraph(),
                2 => new PlainPortion(),
                3 => new PlainParagraphs(),
                4 => new PlainPortions(),
                5 => new PlainParagraphFactory(),
                6 => new PlainPortionFactory(),
                7 => new TextFrame(),
                8 => new PlainFieldType(),
                _ => throw new ArgumentOutOfRangeException(nameof(kind)),
            }, outArg);
        }
    }
}
