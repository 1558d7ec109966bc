using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.MathText;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python math elements and element collections, the way the
    /// element operations and the constructs' arguments hand them over.</summary>
    public static unsafe class MathElementsProbe
    {
        /// <summary>
        /// Fills the out record with a new object: 0 a bare element base, 1 an element of a type of
        /// its own (known to Python only by its interface) with no children, 2 the same with two
        /// children, 3 a collection of that element and a bare element base (known to Python only by
        /// its interface), 4 a block that holds itself, 5 a block that holds a block that holds the
        /// first (both made past the blocks' own refusal, as a damaged graph would hold them).
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                switch (which)
                {
                    case 0: return new MathElementBase();
                    case 1: return new OwnElement(null);
                    case 2: return new OwnElement(new IMathElement[] { new MathElementBase(), new OwnElement(null) });
                    case 3: return new OwnElementList { new OwnElement(null), new MathElementBase() };
                    case 4: return Holding(new MathBlock(new MathematicalText("x")), null);
                    case 5: return Holding(new MathBlock(new MathematicalText("x")), new MathBlock(new MathematicalText("y")));
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        /// <summary>The block `outer` holding itself, or holding `inner`, which holds `outer`: put
        /// straight into the blocks' lists.</summary>
        private static MathBlock Holding(MathBlock outer, MathBlock inner)
        {
            var elements = typeof(MathBlock).GetField("elements", BindingFlags.NonPublic | BindingFlags.Instance);
            ((List<IMathElement>)elements.GetValue(outer)).Add(inner ?? outer);
            if (inner != null) ((List<IMathElement>)elements.GetValue(inner)).Add(outer);
            // The inner block lies where the outer one lies, as a block put in by the model's own
            // code would; the outer one where what takes it lies.
            if (inner != null) ((Zelkor.Zeduva.IPart)inner).Owner = outer;
            return outer;
        }

        /// <summary>An element whose managed type is not registered, with the children it was given.</summary>
        private sealed class OwnElement : MathElementBase, IMathElement
        {
            private readonly IMathElement[] children;

            public OwnElement(IMathElement[] children) => this.children = children;

            public new IMathElement[] GetChildren() => children;
        }

        /// <summary>An ordered element collection whose managed type is not registered.</summary>
        private sealed class OwnElementList : List<IMathElement>, IMathElementCollection
        {
            public IEnumerable AsIEnumerable => this;
        }
    }
}
