using System;
using System.Collections.Generic;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python hyperlink objects, text styles and presentation texts
    /// of types without a wrapper of their own, so that they come back as their interfaces, and the
    /// text of a presentation that Python built.</summary>
    public static unsafe class TextStylesProbe
    {
        /// <summary>
        /// Fills the out record with a new object of a type without a wrapper of its own: 0 a
        /// hyperlink to "https://example.org", 1 the hyperlink manager of a new container, 2 the
        /// hyperlink queries of two new containers, the first with a click hyperlink and the second
        /// with a mouse-over one, 3 a hyperlink container, 4 a text style, 5 the text of a new
        /// presentation. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Unregistered(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => which switch
            {
                0 => new UnregisteredHyperlink(),
                1 => new Container().HyperlinkManager,
                2 => new UnregisteredQueries(new Container { HyperlinkClick = new UnregisteredHyperlink() },
                                             new Container { HyperlinkMouseOver = new UnregisteredHyperlink() }),
                3 => new Container(),
                4 => new UnregisteredStyle(),
                5 => new UnregisteredText(),
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
        }

        /// <summary>Fills the out record with the text of the presentation in the argument record,
        /// arranged as `mode` says. Returns 0, or -1 with a Python error pending.</summary>
        public static int Text(VariantArg* presentation, int mode, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => new Zelkor.Zeduva.PresentationText((Zelkor.Zeduva.IPresentation)Handles.Target(presentation),
                                                                        (Zelkor.Zeduva.TextExtractionArrangingMode)mode), outArg);
        }

        private sealed class UnregisteredHyperlink : Zelkor.Zeduva.Hyperlink
        {
            internal UnregisteredHyperlink() : base("https://example.org") { }
        }

        private sealed class UnregisteredManager : Zelkor.Zeduva.HyperlinkManager
        {
            internal UnregisteredManager(Zelkor.Zeduva.IHyperlinkContainer owner) : base(owner) { }
        }

        private sealed class UnregisteredQueries : Zelkor.Zeduva.HyperlinkQueries
        {
            internal UnregisteredQueries(params Zelkor.Zeduva.IHyperlinkContainer[] containers)
                : base(() => (IEnumerable<Zelkor.Zeduva.IHyperlinkContainer>)containers) { }
        }

        private sealed class UnregisteredStyle : Zelkor.Zeduva.TextStyle
        {
        }

        private sealed class UnregisteredText : Zelkor.Zeduva.PresentationText
        {
            internal UnregisteredText()
                : base(new Zelkor.Zeduva.Presentation(), Zelkor.Zeduva.TextExtractionArrangingMode.UNARRANGED) { }
        }

        /// <summary>A carrier of hyperlinks of no registered type; its manager is of none either.</summary>
        private sealed class Container : Zelkor.Zeduva.IHyperlinkContainer
        {
            private Zelkor.Zeduva.IHyperlinkManager manager;

            public Zelkor.Zeduva.IHyperlink HyperlinkClick { get; set; }

            public Zelkor.Zeduva.IHyperlink HyperlinkMouseOver { get; set; }

            public Zelkor.Zeduva.IHyperlinkManager HyperlinkManager => manager ??= new UnregisteredManager(this);

            public override string ToString() => "container";
        }
    }
}
