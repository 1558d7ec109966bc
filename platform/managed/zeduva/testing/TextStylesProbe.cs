using System;
using System.Collections.Generic;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python hyperlink objects of types without a wrapper of their
    /// own, so that they come back as their interfaces.</summary>
    public static unsafe class TextStylesProbe
    {
        /// <summary>
        /// Fills the out record with a new object of a type without a wrapper of its own: 0 a
        /// hyperlink to "https://example.org", 1 the hyperlink manager of a new container, 2 the
        /// hyperlink queries of two new containers, the first with a click hyperlink and the second
        /// with a mouse-over one, 3 a hyperlink container. Returns 0, or -1 with a Python error
        /// pending.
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
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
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
