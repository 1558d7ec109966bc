using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Globalization;
using static Zelkor.Zeduva.ShapeType;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One adjustment handle of a preset geometry: its name and raw value. The angle value is the
    /// raw value read as an angle, in degrees of 60000 raw units each; setting it sets the raw value.
    /// </summary>
    public partial class AdjustValue : IAdjustValue, IHeld<AdjustValueCollection>
    {
        private const double RawPerDegree = 60000;

        /// <summary>The values that hold this one, or null.</summary>
        [field: Link]
        internal AdjustValueCollection Owner { get; set; }

        AdjustValueCollection IHeld<AdjustValueCollection>.Owner { get => Owner; set => Owner = value; }

        public AdjustValue() { }

        public AdjustValue(string name, long rawValue)
        {
            Name = name;
            RawValue = rawValue;
        }

        public long RawValue { get; set; }

        public float AngleValue
        {
            get => (float)(RawValue / RawPerDegree);
            set => RawValue = checked((long)Math.Round(value * RawPerDegree));
        }

        public string Name { get; }
    }

    /// <summary>
    /// The adjustment handles of one shape, in order: those of the shape's preset type with their
    /// default values, none for a type without handles. A shape keeps one collection, which is
    /// filled anew when its type changes; the values lie where the shape lies.
    /// </summary>
    public partial class AdjustValueCollection : HoldingCollection<IAdjustValue, AdjustValueCollection>, IAdjustValueCollection,
                                                 IHolderOf
    {
        public AdjustValueCollection() { }

        internal AdjustValueCollection(IShape shape) => Shape = shape;

        /// <summary>The shape whose values these are, or null.</summary>
        internal IShape Shape { get; }

        object IHolderOf.Holder => Shape;

        public AdjustValueCollection(IEnumerable<IAdjustValue> values)
        {
            foreach (var value in values) Add(value);
        }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        /// <summary>Replaces the values with the defaults of the preset type.</summary>
        internal void Reset(ShapeType type)
        {
            Clear();
            for (int i = 0; i < Presets.Length; i++)
            {
                if (!Has(Presets[i].Types, type)) continue;
                foreach (var (name, raw) in Defaults.Value[i]) Add(new AdjustValue(name, raw));
                return;
            }
        }

        private static bool Has(ShapeType[] types, ShapeType type)
        {
            foreach (var each in types)
                if (each == type) return true;
            return false;
        }

        // The values of each line of the presets, read once. The lines are searched in order rather
        // than kept in a dictionary keyed by the enumeration, whose code a fresh process would
        // compile just in time at its first shape.
        private static readonly Lazy<(string, long)[][]> Defaults = new Lazy<(string, long)[][]>(ReadPresets);

        /// <summary>The preset types that have adjust values, with their names and default raw
        /// values as "name value name value ...": lengths and ratios in 100000ths, angles in 60000ths
        /// of a degree.</summary>
        private static readonly (ShapeType[] Types, string Values)[] Presets =
        {
            (new[] { TRIANGLE, HOME_PLATE, CHEVRON, MOON, DIAGONAL_STRIPE }, "adj 50000"),
            (new[] { PARALLELOGRAM, TRAPEZOID, DONUT, CUBE, CAN, SUN, PLUS }, "adj 25000"),
            (new[] { NON_ISOSCELES_TRAPEZOID }, "adj1 25000 adj2 25000"),
            (new[] { PENTAGON }, "hf 105146 vf 110557"),
            (new[] { HEXAGON }, "adj 25000 vf 115470"),
            (new[] { HEPTAGON }, "hf 102572 vf 105210"),
            (new[] { OCTAGON }, "adj 29289"),
            (new[] { DECAGON }, "vf 105146"),
            (new[] { FOUR_POINTED_STAR, BEVEL, VERTICAL_SCROLL, HORIZONTAL_SCROLL }, "adj 12500"),
            (new[] { FIVE_POINTED_STAR }, "adj 19098 hf 105146 vf 110557"),
            (new[] { SIX_POINTED_STAR }, "adj 28868 hf 115470"),
            (new[] { SEVEN_POINTED_STAR }, "adj 34601 hf 102572 vf 105210"),
            (new[] { EIGHT_POINTED_STAR }, "adj 38268"),
            (new[] { TEN_POINTED_STAR }, "adj 42533 hf 105146"),
            (new[] { TWELVE_POINTED_STAR, SIXTEEN_POINTED_STAR, TWENTY_FOUR_POINTED_STAR, THIRTY_TWO_POINTED_STAR },
             "adj 37500"),
            (new[] { ROUND_CORNER_RECTANGLE, ONE_ROUND_CORNER_RECTANGLE, ONE_SNIP_CORNER_RECTANGLE, PLAQUE, FOLDED_CORNER,
                     BRACKET_PAIR }, "adj 16667"),
            (new[] { TWO_SAMESIDE_ROUND_CORNER_RECTANGLE, TWO_DIAGONAL_ROUND_CORNER_RECTANGLE,
                     TWO_SAMESIDE_SNIP_CORNER_RECTANGLE }, "adj1 16667 adj2 0"),
            (new[] { ONE_SNIP_ONE_ROUND_CORNER_RECTANGLE }, "adj1 16667 adj2 16667"),
            (new[] { TWO_DIAGONAL_SNIP_CORNER_RECTANGLE }, "adj1 0 adj2 16667"),
            (new[] { TEARDROP }, "adj 100000"),
            (new[] { PIE }, "adj1 0 adj2 16200000"),
            (new[] { BLOCK_ARC }, "adj1 10800000 adj2 0 adj3 25000"),
            (new[] { NO_SMOKING }, "adj 18750"),
            (new[] { RIGHT_ARROW, LEFT_ARROW, UP_ARROW, DOWN_ARROW, STRIPED_RIGHT_ARROW, NOTCHED_RIGHT_ARROW,
                     LEFT_RIGHT_ARROW, UP_DOWN_ARROW, CORNER, BENT_CONNECTOR4, CURVED_CONNECTOR4 },
             "adj1 50000 adj2 50000"),
            (new[] { BENT_UP_ARROW, LEFT_UP_ARROW, LEFT_RIGHT_UP_ARROW }, "adj1 25000 adj2 25000 adj3 25000"),
            (new[] { QUAD_ARROW }, "adj1 22500 adj2 22500 adj3 22500"),
            (new[] { CALLOUT_LEFT_ARROW, CALLOUT_RIGHT_ARROW, CALLOUT_UP_ARROW, CALLOUT_DOWN_ARROW },
             "adj1 25000 adj2 25000 adj3 25000 adj4 64977"),
            (new[] { CALLOUT_LEFT_RIGHT_ARROW, CALLOUT_UP_DOWN_ARROW }, "adj1 25000 adj2 25000 adj3 25000 adj4 48123"),
            (new[] { CALLOUT_QUAD_ARROW }, "adj1 18515 adj2 18515 adj3 18515 adj4 48123"),
            (new[] { BENT_ARROW }, "adj1 25000 adj2 25000 adj3 25000 adj4 43750"),
            (new[] { U_TURN_ARROW }, "adj1 25000 adj2 25000 adj3 25000 adj4 43750 adj5 75000"),
            (new[] { CIRCULAR_ARROW }, "adj1 12500 adj2 1142319 adj3 20457681 adj4 10800000 adj5 12500"),
            (new[] { LEFT_CIRCULAR_ARROW }, "adj1 12500 adj2 -1142319 adj3 1142319 adj4 10800000 adj5 12500"),
            (new[] { LEFT_RIGHT_CIRCULAR_ARROW }, "adj1 12500 adj2 1142319 adj3 20457681 adj4 11942319 adj5 12500"),
            (new[] { CURVED_RIGHT_ARROW, CURVED_LEFT_ARROW, CURVED_UP_ARROW, CURVED_DOWN_ARROW },
             "adj1 25000 adj2 50000 adj3 25000"),
            (new[] { SWOOSH_ARROW }, "adj1 25000 adj2 16667"),
            (new[] { SMILEY_FACE }, "adj 4653"),
            (new[] { FRAME }, "adj1 12500"),
            (new[] { HALF_FRAME }, "adj1 33333 adj2 33333"),
            (new[] { CHORD }, "adj1 2700000 adj2 16200000"),
            (new[] { CURVED_ARC }, "adj1 16200000 adj2 0"),
            (new[] { LEFT_BRACKET, RIGHT_BRACKET, BRACE_PAIR }, "adj 8333"),
            (new[] { LEFT_BRACE, RIGHT_BRACE }, "adj1 8333 adj2 50000"),
            (new[] { BENT_CONNECTOR3, CURVED_CONNECTOR3 }, "adj1 50000"),
            (new[] { BENT_CONNECTOR5, CURVED_CONNECTOR5 }, "adj1 50000 adj2 50000 adj3 50000"),
            (new[] { CALLOUT1, CALLOUT_1_WITH_ACCENT, CALLOUT_1_WITH_BORDER, CALLOUT_1_WITH_BORDER_AND_ACCENT },
             "adj1 18750 adj2 -8333 adj3 112500 adj4 -38333"),
            (new[] { CALLOUT2, CALLOUT_2_WITH_ACCENT, CALLOUT_2_WITH_BORDER, CALLOUT_2_WITH_BORDER_AND_ACCENT },
             "adj1 18750 adj2 -8333 adj3 18750 adj4 -16667 adj5 112500 adj6 -46667"),
            (new[] { CALLOUT3, CALLOUT_3_WITH_ACCENT, CALLOUT_3_WITH_BORDER, CALLOUT_3_WITH_BORDER_AND_ACCENT },
             "adj1 18750 adj2 -8333 adj3 18750 adj4 -16667 adj5 100000 adj6 -16667 adj7 112963 adj8 -8333"),
            (new[] { CALLOUT_WEDGE_RECTANGLE, CALLOUT_WEDGE_ELLIPSE, CALLOUT_CLOUD }, "adj1 -20833 adj2 62500"),
            (new[] { CALLOUT_WEDGE_ROUND_RECTANGLE }, "adj1 -20833 adj2 62500 adj3 16667"),
            (new[] { RIBBON, RIBBON2 }, "adj1 16667 adj2 50000"),
            (new[] { ELLIPSE_RIBBON, ELLIPSE_RIBBON2 }, "adj1 25000 adj2 50000 adj3 12500"),
            (new[] { LEFT_RIGHT_RIBBON }, "adj1 50000 adj2 50000 adj3 16667"),
            (new[] { WAVE }, "adj1 12500 adj2 0"),
            (new[] { DOUBLE_WAVE }, "adj1 6250 adj2 0"),
            (new[] { GEAR6 }, "adj1 15000 adj2 3526"),
            (new[] { GEAR9 }, "adj1 10000 adj2 1763"),
            (new[] { PLUS_MATH, MINUS_MATH, MULTIPLY_MATH }, "adj1 23520"),
            (new[] { DIVIDE_MATH }, "adj1 23520 adj2 5880 adj3 11760"),
            (new[] { EQUAL_MATH }, "adj1 23520 adj2 11760"),
            (new[] { NOT_EQUAL_MATH }, "adj1 23520 adj2 6600000 adj3 11760"),
        };

        private static (string, long)[][] ReadPresets()
        {
            var presets = new (string, long)[Presets.Length][];
            for (int line = 0; line < Presets.Length; line++)
            {
                var words = Presets[line].Values.Split(' ');
                var values = new (string, long)[words.Length / 2];
                for (int i = 0; i < values.Length; ++i) values[i] = (words[2 * i], long.Parse(words[2 * i + 1], CultureInfo.InvariantCulture));
                presets[line] = values;
            }
            return presets;
        }
    }
}
