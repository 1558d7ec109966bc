using System;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A text style: one paragraph format per outline level, kept for the style's life, and a
    /// default paragraph format. A master's styles belong to the master and its presentation, the
    /// presentation's default style to the presentation alone.
    /// </summary>
    public partial class TextStyle : PVIObject, ISlideComponent, IPresentationComponent, ITextStyle
    {
        /// <summary>The level formats, made with the style and never replaced.</summary>
        [Zelkor.WrpGen.Interop.Told] private readonly IParagraphFormat[] levels;

        public TextStyle() : this(null)
        {
        }

        /// <summary>A style held by `owner` (a page, the presentation, a text frame's format), or by nothing.</summary>
        public TextStyle(object owner)
        {
            Owner = owner;
            DefaultParagraphFormat = new ParagraphFormat { Owner = this };
            levels = new IParagraphFormat[MaxLevelCount];
            for (int i = 0; i < levels.Length; ++i) levels[i] = new ParagraphFormat { Owner = this };
        }

        /// <summary>The number of outline levels of every style.</summary>
        public static byte MaxLevelCount => 9;

        public IParagraphFormat DefaultParagraphFormat { get; }

        /// <summary>The paragraph format of the level `index`, from 0 to MaxLevelCount - 1.</summary>
        public IParagraphFormat GetLevel(int index) => levels[Level(index)];

        public ITextStyleEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing()) return new TextStyleEffectiveData(this);
        }

        /// <summary>Gives another style what this one says, level by level; by hand, for the other
        /// keeps its own level formats, which others may hold.</summary>
        internal void CopyTo(TextStyle target)
        {
            using var carried = Copying.Carrying();
            if (DefaultParagraphFormat is ParagraphFormat format && target.DefaultParagraphFormat is ParagraphFormat own)
                format.CopyTo(own);
            for (int i = 0; i < levels.Length; ++i)
                if (levels[i] is ParagraphFormat level && target.levels[i] is ParagraphFormat into) level.CopyTo(into);
        }

        internal static int Level(int index) => index >= 0 && index < MaxLevelCount
            ? index : throw new ArgumentOutOfRangeException(nameof(index));
    }

    /// <summary>The paragraph formatting in effect at each level of a text style and by default,
    /// read when the view is made.</summary>
    public partial class TextStyleEffectiveData : ITextStyleEffectiveData
    {
        /// <summary>The views of the levels, made with the view and never replaced.</summary>
        [Zelkor.WrpGen.Interop.Told] private readonly IParagraphFormatEffectiveData[] levels;

        public TextStyleEffectiveData(ITextStyle style)
        {
            DefaultParagraphFormat = style.DefaultParagraphFormat.GetEffective();
            levels = new IParagraphFormatEffectiveData[TextStyle.MaxLevelCount];
            for (int i = 0; i < levels.Length; ++i) levels[i] = style.GetLevel(i).GetEffective();
        }

        /// <summary>The view of a style whose every level, and its default, is in effect as the
        /// one paragraph view given.</summary>
        internal TextStyleEffectiveData(IParagraphFormatEffectiveData everyLevel)
        {
            DefaultParagraphFormat = everyLevel;
            levels = new IParagraphFormatEffectiveData[TextStyle.MaxLevelCount];
            Array.Fill(levels, everyLevel);
        }

        public IParagraphFormatEffectiveData DefaultParagraphFormat { get; }

        public IParagraphFormatEffectiveData GetLevel(int index) => levels[TextStyle.Level(index)];
    }

    /// <summary>
    /// The text of a presentation when it was read: one slide text per slide, in the slides'
    /// order. A slide's text is the text of every shape that holds text of its own, as the text frame
    /// walk finds it (an auto shape's, a table's cells', a diagram's nodes', a chart's overriding
    /// frames, at any depth: in groups, drawn over a chart), the shapes arranged (top to bottom, then
    /// left to right) or in the walk's order, one line per text frame that holds text; so are the
    /// texts of its layout, its master and its notes (the notes text last).
    /// </summary>
    public partial class PresentationText : IPresentationText
    {
        public PresentationText()
        {
        }

        public PresentationText(IPresentation presentation, TextExtractionArrangingMode mode)
        {
            ZeduvaText = presentation.Zeduva.Cast<ISlide>().Select(slide => (ISlideText)new SlideText(slide, mode)).ToArray();
        }

        public ISlideText[] ZeduvaText { get; }
    }

    /// <summary>The texts of one slide, its layout, its master and its notes.</summary>
    public partial class SlideText : ISlideText
    {
        public SlideText(ISlide slide, TextExtractionArrangingMode mode)
        {
            Text = TextOf(slide, mode);
            LayoutText = TextOf(slide.LayoutSlide, mode);
            MasterText = TextOf(slide.LayoutSlide?.MasterSlide, mode);
            NotesText = TextOf(slide.NotesSlideManager?.NotesSlide, mode);
        }

        public string Text { get; }
        public string MasterText { get; }
        public string LayoutText { get; }
        public string NotesText { get; }

        private static string TextOf(IBaseSlide slide, TextExtractionArrangingMode mode)
        {
            if (slide is not BaseSlide page) return "";
            // Only the shapes that hold text of their own are arranged (a group, a picture or the
            // shape that draws a diagram's node holds none).
            var held = Tree.Shapes(page.OwnShapes).Select(shape => (Shape: shape, Frames: Util.TextFrames.Own(shape).ToList()))
                           .Where(shape => shape.Frames.Count > 0);
            if (mode == TextExtractionArrangingMode.ARRANGED) held = held.OrderBy(s => s.Shape.Y).ThenBy(s => s.Shape.X);
            var frames = held.SelectMany(shape => shape.Frames).Concat(Util.TextFrames.OwnOfPage(slide));
            return string.Join("\n", frames.Select(frame => frame?.Text).Where(text => !string.IsNullOrEmpty(text)));
        }
    }
}
