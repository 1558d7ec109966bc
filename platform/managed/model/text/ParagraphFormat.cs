using System;
using System.Collections.Generic;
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

        public IBulletFormat Bullet => bullet ?? MadeOnRead.Part(this, ref bullet, () => new BulletFormat { Owner = this });

        public short Depth { get; set; } = -1;

        [MadeOnRead] private IPortionFormat defaultPortionFormat;

        public IPortionFormat DefaultPortionFormat =>
            defaultPortionFormat ?? MadeOnRead.Part(this, ref defaultPortionFormat, () => new PortionFormat { Owner = this });

        /// <summary>The default character format of a paragraph format: with `making`, as read; else
        /// where it is made, and null where it is not (it says nothing then).</summary>
        internal static IPortionFormat DefaultCharacters(IParagraphFormat format, bool making) =>
            making || format is not ParagraphFormat own ? format?.DefaultPortionFormat : own.defaultPortionFormat;

        /// <summary>The values in effect for this format alone, read now.</summary>
        public IParagraphFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing()) return new ParagraphFormatEffectiveData(this);
        }

        /// <summary>
        /// What the format of a paragraph inherits where it says nothing, nearest first: its text
        /// frame's own text style; for a placeholder's text, its base placeholders' text, nearest
        /// first (see <see cref="AddBaseText"/> and <see cref="PlaceholderChain"/>); the master's
        /// title style for a title placeholder, its body style for another placeholder, its other
        /// style for any other text; for a notes slide's notes text, the notes style of the
        /// presentation's notes master where it has one; then the presentation's default style;
        /// each style at the paragraph's level and then by default. With each format comes, for the
        /// paragraph of a base's text, the format of that paragraph's first portion, which the
        /// characters inherit before the paragraph's own default (null for a style). Without
        /// `making`, what is not made yet (a frame's format or text style, a paragraph's format, a
        /// master's or the presentation's style) is left out rather than made, as it says nothing:
        /// a base paragraph whose format is not made comes with a null format.
        /// </summary>
        internal static List<(IParagraphFormat Format, IBasePortionFormat Run)> Inherited(Paragraph paragraph, bool making = true)
        {
            var formats = new List<(IParagraphFormat, IBasePortionFormat)>();
            int level = LevelOf(paragraph, making);
            var holder = paragraph.Owner?.Frame?.Owner;
            var slide = holder?.Slide;
            if (paragraph.Owner?.Frame is { } frame)
                AddStyle(formats, making ? frame.TextFrameFormat.TextStyle : (frame.OwnFormat as TextFrameFormat)?.OwnStyle, level);
            if (holder is Shape { Placeholder: not null } filled)
                foreach (var under in PlaceholderChain.Bases(filled)) AddBaseText(formats, under, level, making);
            var master = slide switch
            {
                IMasterSlide own => own,
                ILayoutSlide layout => layout.MasterSlide,
                ISlide page => page.LayoutSlide?.MasterSlide,
                _ => null,
            };
            if (master != null)
                AddStyle(formats, (holder as IShape)?.Placeholder?.Type switch
                {
                    PlaceholderType.TITLE or PlaceholderType.CENTERED_TITLE => making ? master.TitleStyle : (master as MasterSlide)?.OwnTitleStyle,
                    null => making ? master.OtherStyle : (master as MasterSlide)?.OwnOtherStyle,
                    _ => making ? master.BodyStyle : (master as MasterSlide)?.OwnBodyStyle,
                }, level);
            var presentation = (holder as IPresentationComponent)?.Presentation ?? slide?.Presentation;
            if (holder is INotesSlide && presentation?.MasterNotesSlideManager?.MasterNotesSlide is { } notesMaster)
                AddStyle(formats, making ? notesMaster.NotesStyle : (notesMaster as MasterNotesSlide)?.OwnNotesStyle, level);
            if (presentation != null)
                AddStyle(formats, making ? presentation.DefaultTextStyle : (presentation as Presentation)?.OwnDefaultTextStyle, level);
            return formats;
        }

        /// <summary>The outline level of the paragraph, as the text styles number them (that of a
        /// paragraph whose format is not made, read without `making`, is the first).</summary>
        private static int LevelOf(Paragraph paragraph, bool making = true) =>
            Math.Clamp((int)((making ? paragraph.ParagraphFormat : paragraph.OwnFormat)?.Depth ?? 0), 0, TextStyle.MaxLevelCount - 1);

        /// <summary>Adds what a text style gives text of the level, then by default (nothing for no style).</summary>
        private static void AddStyle(List<(IParagraphFormat, IBasePortionFormat)> formats, ITextStyle style, int level)
        {
            if (style == null) return;
            formats.Add((style.GetLevel(level), null));
            formats.Add((style.DefaultParagraphFormat, null));
        }

        /// <summary>Adds what the text of a base placeholder gives text of the level: its first
        /// paragraph of that level (with the format of that paragraph's first portion), then its
        /// frame's text style; without `making`, as <see cref="Inherited"/> says.</summary>
        internal static void AddBaseText(List<(IParagraphFormat, IBasePortionFormat)> formats, Shape under, int level,
                                         bool making = true)
        {
            if (!((under as AutoShape)?.OwnTextFrame is TextFrame frame)) return;
            var paragraph = frame.Paragraphs.OfType<Paragraph>().FirstOrDefault(p => LevelOf(p, making) == level);
            if (paragraph != null)
                formats.Add((making ? paragraph.ParagraphFormat : paragraph.OwnFormat,
                             paragraph.Portions.Cast<IPortion>().FirstOrDefault()?.PortionFormat));
            AddStyle(formats, making ? frame.TextFrameFormat.TextStyle : (frame.OwnFormat as TextFrameFormat)?.OwnStyle, level);
        }

        /// <summary>Gives another format each value that this one says (not its bullet, tab stops
        /// or characters), leaving the rest as it is; each as this one holds it.</summary>
        internal void GiveSaidTo(ParagraphFormat to)
        {
            using var carried = Copying.Carrying();
            if (Alignment != TextAlignment.NOT_DEFINED) to.Alignment = Alignment;
            if (FontAlignment != FontAlignment.DEFAULT) to.FontAlignment = FontAlignment;
            if (!float.IsNaN(SpaceWithin)) to.SpaceWithin = SpaceWithin;
            if (!float.IsNaN(SpaceBefore)) to.SpaceBefore = SpaceBefore;
            if (!float.IsNaN(SpaceAfter)) to.SpaceAfter = SpaceAfter;
            if (!float.IsNaN(MarginLeft)) to.MarginLeft = MarginLeft;
            if (!float.IsNaN(MarginRight)) to.MarginRight = MarginRight;
            if (!float.IsNaN(Indent)) to.Indent = Indent;
            if (!float.IsNaN(DefaultTabSize)) to.DefaultTabSize = DefaultTabSize;
            if (EastAsianLineBreak != NullableBool.NOT_DEFINED) to.EastAsianLineBreak = EastAsianLineBreak;
            if (RightToLeft != NullableBool.NOT_DEFINED) to.RightToLeft = RightToLeft;
            if (LatinLineBreak != NullableBool.NOT_DEFINED) to.LatinLineBreak = LatinLineBreak;
            if (HangingPunctuation != NullableBool.NOT_DEFINED) to.HangingPunctuation = HangingPunctuation;
        }

        /// <summary>Gives another paragraph format what this one says: its values, and copies of its
        /// bullet, tab stops and default character format (its hyperlinks too, unless `links` says
        /// not). By hand, for the other keeps itself, its bullet, tab collection and default
        /// character format, which others may hold. Each value goes as this one holds it (see
        /// <see cref="BasePortionFormat.CopyTo"/>).</summary>
        internal void CopyTo(ParagraphFormat target, bool links = true)
        {
            using var carried = Copying.Carrying();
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
                characters.CopyTo(into, links);
        }
    }

    /// <summary>The paragraph formatting in effect: each setting as the format says it; where it
    /// says nothing, as the nearest format it inherits from says it (for the format of a paragraph,
    /// see <see cref="ParagraphFormat.Inherited"/>); where none says it, the default of a plain
    /// paragraph (left aligned, single line spacing, no spacing around it, no margins or indent, a
    /// default tab stop every inch, automatic font alignment, left to right, lines broken by the
    /// East Asian rules and not the Latin ones, no hanging punctuation). The depth is the format's
    /// own (0 where unsaid); the tab stops are those of the nearest format that has any; the bullet
    /// and the default character format are their effective views along the same chain.</summary>
    public partial class ParagraphFormatEffectiveData : IParagraphFormatEffectiveData
    {
        private static List<IBulletFormat> Bullets(IEnumerable<IParagraphFormat> formats) =>
            formats.Select(f => f is ParagraphFormat own ? own.OwnBullet : f.Bullet).Where(b => b != null).ToList();

        /// <summary>The kind of bullet in effect of a paragraph, its depth, and for a numbered one its
        /// scheme and start value, without a view.</summary>
        private static (BulletType Type, int Depth, NumberedBulletStyle Style, short Start) Numbering(Paragraph paragraph)
        {
            var formats = new List<IParagraphFormat>();
            if (paragraph.OwnFormat is { } own) formats.Add(own);
            formats.AddRange(ParagraphFormat.Inherited(paragraph).Select(inherited => inherited.Format));
            var bullets = Bullets(formats);
            int depth = Math.Max((int)(paragraph.OwnFormat?.Depth ?? 0), 0);
            var type = BulletFormatEffectiveData.TypeOf(bullets);
            if (type != BulletType.NUMBERED) return (type, depth, NumberedBulletStyle.NOT_DEFINED, 0);
            var style = InEffect.Kind(bullets, b => b.NumberedBulletStyle, NumberedBulletStyle.NOT_DEFINED, NumberedBulletStyle.BULLET_ARABIC_PERIOD);
            return (type, depth, style, BulletFormat.StartOf(bullets));
        }

        /// <summary>How many numbered paragraphs come before the paragraph in the run of numbered
        /// paragraphs it is in (see <see cref="ParagraphCollection.NumberedBefore"/>).</summary>
        private static int Before(Paragraph paragraph) =>
            paragraph.Owner is { } paragraphs ? paragraphs.NumberedBefore(paragraph, Numbering) : 0;

        public const float DefaultSpaceWithin = 100f;
        public const float DefaultTabSizeInPoints = 72f;

        /// <summary>The format and those it inherits from, nearest first (for the format of a
        /// paragraph, see <see cref="ParagraphFormat.Inherited"/>).</summary>
        internal static List<IParagraphFormat> Chain(IParagraphFormat format)
        {
            var formats = new List<IParagraphFormat> { format };
            if (format is ParagraphFormat { Owner: Paragraph paragraph })
                formats.AddRange(ParagraphFormat.Inherited(paragraph).Select(inherited => inherited.Format));
            return formats;
        }

        /// <summary>The bullet in effect of the format, along the bullets of the chain of formats
        /// given (see <see cref="Chain"/>), numbered from the paragraphs before it.</summary>
        internal static IBulletFormatEffectiveData BulletOf(IParagraphFormat format, List<IParagraphFormat> formats)
        {
            var bullets = Bullets(formats);
            return bullets.Count == 0 ? BulletFormatEffectiveData.Unsaid
                : new BulletFormatEffectiveData(bullets, BulletFormatEffectiveData.TypeOf(bullets) == BulletType.NUMBERED &&
                                                         format is ParagraphFormat { Owner: Paragraph numbered } ? Before(numbered) : 0);
        }

        public ParagraphFormatEffectiveData(IParagraphFormat format)
        {
            var formats = Chain(format);
            T Kind<T>(Func<IParagraphFormat, T> read, T unsaid, T otherwise) where T : struct, Enum =>
                InEffect.Kind(formats, read, unsaid, otherwise);
            bool Flag(Func<IParagraphFormat, NullableBool> read, bool otherwise) =>
                Kind(read, NullableBool.NOT_DEFINED, otherwise ? NullableBool.TRUE : NullableBool.FALSE) == NullableBool.TRUE;
            float Size(Func<IParagraphFormat, float> read, float otherwise) => InEffect.Number(formats, read, otherwise);

            Bullet = BulletOf(format, formats);
            Depth = format.Depth < 0 ? (short)0 : format.Depth;
            Alignment = Kind(f => f.Alignment, TextAlignment.NOT_DEFINED, TextAlignment.LEFT);
            SpaceWithin = Size(f => f.SpaceWithin, DefaultSpaceWithin);
            SpaceBefore = Size(f => f.SpaceBefore, 0f);
            SpaceAfter = Size(f => f.SpaceAfter, 0f);
            EastAsianLineBreak = Flag(f => f.EastAsianLineBreak, true);
            RightToLeft = Flag(f => f.RightToLeft, false);
            LatinLineBreak = Flag(f => f.LatinLineBreak, false);
            HangingPunctuation = Flag(f => f.HangingPunctuation, false);
            MarginLeft = Size(f => f.MarginLeft, 0f);
            MarginRight = Size(f => f.MarginRight, 0f);
            Indent = Size(f => f.Indent, 0f);
            DefaultTabSize = Size(f => f.DefaultTabSize, DefaultTabSizeInPoints);
            var tabbed = formats.FirstOrDefault(f => f.Tabs.Count > 0) ?? format;
            Tabs = tabbed.Tabs.Cast<ITab>().Select(tab => (ITabEffectiveData)new TabEffectiveData(tab)).ToArray();
            FontAlignment = Kind(f => f.FontAlignment, FontAlignment.DEFAULT, FontAlignment.AUTOMATIC);
            DefaultPortionFormat = format.DefaultPortionFormat.GetEffective();
        }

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
