using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>The formatting of a paragraph. What it does not say is left undefined (the
    /// alignments and flags NOT_DEFINED or DEFAULT, the sizes NaN, the depth -1), so that the
    /// effective view can tell it from a value that was set; its bullet, tab stops and default
    /// character format are objects of its own that it keeps.</summary>
    public partial class ParagraphFormat : PVIObject, IParagraphFormat, Charts.IChartParagraphFormat
    {
        public TextAlignment Alignment { get; set; } = TextAlignment.NOT_DEFINED;

        public float SpaceWithin { get; set; } = float.NaN;

        public float SpaceBefore { get; set; } = float.NaN;

        public float SpaceAfter { get; set; } = float.NaN;

        public NullableBool EastAsianLineBreak { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool RightToLeft { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool LatinLineBreak { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool HangingPunctuation { get; set; } = NullableBool.NOT_DEFINED;

        public float MarginLeft { get; set; } = float.NaN;

        public float MarginRight { get; set; } = float.NaN;

        public float Indent { get; set; } = float.NaN;

        public float DefaultTabSize { get; set; } = float.NaN;

        public ParagraphFormat() => Tabs = new TabCollection { Owner = this };

        public ITabCollection Tabs { get; }

        public FontAlignment FontAlignment { get; set; } = FontAlignment.DEFAULT;

        [MadeOnRead] private IBulletFormat bullet;

        /// <summary>The bullet where it is made, else null.</summary>
        internal IBulletFormat OwnBullet => bullet;

        public IBulletFormat Bullet => bullet ?? MadeOnRead.Part(ref bullet, () => new BulletFormat { Owner = this });

        public short Depth { get; set; } = -1;

        [MadeOnRead] private IPortionFormat defaultPortionFormat;

        public IPortionFormat DefaultPortionFormat => defaultPortionFormat ?? MadeOnRead.Part(ref defaultPortionFormat, () => new PortionFormat { Owner = this });

        /// <summary>The values in effect for this format alone, read now.</summary>
        public IParagraphFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing()) return new ParagraphFormatEffectiveData(this);
        }

        /// <summary>Gives another paragraph format what this one says: its values, and copies of its
        /// bullet, tab stops and default character format. By hand, for the other keeps itself, its
        /// bullet, tab collection and default character format, which others may hold.</summary>
        internal void CopyTo(ParagraphFormat target)
        {
            (target.Alignment, target.SpaceWithin, target.SpaceBefore, target.SpaceAfter) =
                (Alignment, SpaceWithin, SpaceBefore, SpaceAfter);
            (target.EastAsianLineBreak, target.RightToLeft, target.LatinLineBreak, target.HangingPunctuation) =
                (EastAsianLineBreak, RightToLeft, LatinLineBreak, HangingPunctuation);
            (target.MarginLeft, target.MarginRight, target.Indent, target.DefaultTabSize) =
                (MarginLeft, MarginRight, Indent, DefaultTabSize);
            (target.FontAlignment, target.Depth) = (FontAlignment, Depth);
            target.Tabs.Clear();
            foreach (ITab tab in Tabs) target.Tabs.Add(tab.Position, tab.Alignment);
            if (Bullet is BulletFormat bullet && target.Bullet is BulletFormat other) bullet.CopyTo(other);
            if (DefaultPortionFormat is BasePortionFormat characters && target.DefaultPortionFormat is BasePortionFormat into)
                characters.CopyTo(into);
        }
    }

    /// <summary>The paragraph formatting in effect: what the format says, and where it says
    /// nothing, the defaults of a plain paragraph (left aligned at depth 0, single line spacing,
    /// no spacing around it, no margins or indent, a default tab stop every inch, automatic font
    /// alignment, left to right, lines broken by the East Asian rules and not the Latin ones, no
    /// hanging punctuation); the bullet, the tab stops and the default character format as their
    /// effective views.</summary>
    public class ParagraphFormatEffectiveData : IParagraphFormatEffectiveData
    {
        public const float DefaultSpaceWithin = 100f;
        public const float DefaultTabSizeInPoints = 72f;

        public ParagraphFormatEffectiveData(IParagraphFormat format)
        {
            Bullet = format is ParagraphFormat { OwnBullet: null } ? BulletFormatEffectiveData.Unsaid : format.Bullet.GetEffective();
            Depth = format.Depth < 0 ? (short)0 : format.Depth;
            Alignment = format.Alignment == TextAlignment.NOT_DEFINED ? TextAlignment.LEFT : format.Alignment;
            SpaceWithin = Or(format.SpaceWithin, DefaultSpaceWithin);
            SpaceBefore = Or(format.SpaceBefore, 0f);
            SpaceAfter = Or(format.SpaceAfter, 0f);
            EastAsianLineBreak = format.EastAsianLineBreak != NullableBool.FALSE;
            RightToLeft = format.RightToLeft == NullableBool.TRUE;
            LatinLineBreak = format.LatinLineBreak == NullableBool.TRUE;
            HangingPunctuation = format.HangingPunctuation == NullableBool.TRUE;
            MarginLeft = Or(format.MarginLeft, 0f);
            MarginRight = Or(format.MarginRight, 0f);
            Indent = Or(format.Indent, 0f);
            DefaultTabSize = Or(format.DefaultTabSize, DefaultTabSizeInPoints);
            Tabs = format.Tabs.Cast<ITab>().Select(tab => (ITabEffectiveData)new TabEffectiveData(tab)).ToArray();
            FontAlignment = format.FontAlignment == FontAlignment.DEFAULT ? FontAlignment.AUTOMATIC : format.FontAlignment;
            DefaultPortionFormat = format.DefaultPortionFormat.GetEffective();
        }

        private static float Or(float value, float fallback) => float.IsNaN(value) ? fallback : value;

        public IBulletFormatEffectiveData Bullet { get; }
        public short Depth { get; }
        public TextAlignment Alignment { get; }
        public float SpaceWithin { get; }
        public float SpaceBefore { get; }
        public float SpaceAfter { get; }
        public bool EastAsianLineBreak { get; }
        public bool RightToLeft { get; }
        public bool LatinLineBreak { get; }
        public bool HangingPunctuation { get; }
        public float MarginLeft { get; }
        public float MarginRight { get; }
        public float Indent { get; }
        public float DefaultTabSize { get; }
        public ITabEffectiveData[] Tabs { get; }
        public FontAlignment FontAlignment { get; }
        public IPortionFormatEffectiveData DefaultPortionFormat { get; }
    }
}
