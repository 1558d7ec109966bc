using System;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What a placeholder's clone takes along where its chain does not reach (see
    /// <see cref="PlaceholderChain"/>): cloned into a group, onto a slide whose layout has no
    /// placeholder of its kind, into another presentation's page that has none, it would lose what
    /// its layout and master gave it. So every clone road hands each clone with its source here once
    /// the clone is placed: a clone that finds a base where it lies keeps inheriting from it; one
    /// that finds none while its source had bases takes the values in effect that its source read
    /// through them, into its own parts: its frame, the fill and the line of the nearest base that
    /// says them (value by value for a line), the text-frame format the bases say where its own says
    /// nothing, and the character formats and paragraph settings their text gives each outline
    /// level, which go into its own text style where neither that level nor the style's default
    /// says them (so that what its own text says still comes first). It then reads what its source
    /// read.
    /// </summary>
    internal static class ChainValues
    {
        /// <summary>Takes into each shape of the cloned page what its source shape read through its
        /// chain where the clone's chain does not reach (the page's shapes in order, as the copy
        /// made them).</summary>
        internal static void Keep(BaseSlide source, BaseSlide clone)
        {
            using var copies = clone.OwnShapes.GetEnumerator();
            foreach (var shape in source.OwnShapes.ToList())
            {
                if (!copies.MoveNext()) return;
                if (shape is Shape from && copies.Current is Shape into) Keep(from, into);
            }
        }

        /// <summary>Takes into the clone, placed where it lies, what its source read through its
        /// chain where the clone's chain does not reach.</summary>
        internal static void Keep(Shape source, Shape clone)
        {
            if (source.Placeholder == null || clone.Placeholder == null || PlaceholderChain.Base(clone) != null) return;
            var bases = PlaceholderChain.Bases(source).ToArray();
            if (bases.Length == 0) return;
            var frame = source.Frame;
            clone.RawFrame = new ShapeFrame(frame.X, frame.Y, frame.Width, frame.Height, frame.FlipH, frame.FlipV, frame.Rotation);
            if (clone.OwnFillFormat is not { FillType: not FillType.NOT_DEFINED }
                && bases.Select(under => under.OwnFillFormat).FirstOrDefault(fill => fill is { FillType: not FillType.NOT_DEFINED }) is { } fill)
                clone.OwnFillFormat = fill.CopyFor(clone);
            Line(clone, bases.Select(under => under.OwnLineFormat).Where(line => line != null).ToArray());
            if (clone is AutoShape text)
            {
                var frames = bases.Select(under => (under as AutoShape)?.OwnTextFrame as TextFrame).Where(frame => frame != null).ToArray();
                if (frames.Length == 0) return;
                Frame(text, frames.Select(frame => frame.OwnFormat).OfType<TextFrameFormat>().ToArray());
                Characters(text, bases);
                Paragraphs(text, bases);
            }
        }

        /// <summary>The clone's line: a copy of the nearest line (its own first) whose fill says its
        /// kind, with each setting of the nearest line that says it.</summary>
        private static void Line(Shape clone, LineFormat[] bases)
        {
            if (bases.Length == 0) return;
            var own = clone.OwnLineFormat;
            var lines = own == null ? bases : bases.Prepend(own).ToArray();
            var line = lines.FirstOrDefault(l => l.FillFormat.FillType != FillType.NOT_DEFINED) is { } filled && filled != own
                ? filled.CopyFor(clone) : own ?? new LineFormat(clone);
            Take(line, lines, l => l.Width, (l, v) => l.Width = v, Said);
            if (lines.FirstOrDefault(l => l.DashStyle != LineDashStyle.NOT_DEFINED) is { } dashed)
                (line.DashStyle, line.CustomDashPattern) = (dashed.DashStyle, dashed.CustomDashPattern);
            Take(line, lines, l => l.CapStyle, (l, v) => l.CapStyle = v, v => v != LineCapStyle.NOT_DEFINED);
            Take(line, lines, l => l.Style, (l, v) => l.Style = v, v => v != LineStyle.NOT_DEFINED);
            Take(line, lines, l => l.Alignment, (l, v) => l.Alignment = v, v => v != LineAlignment.NOT_DEFINED);
            Take(line, lines, l => l.JoinStyle, (l, v) => l.JoinStyle = v, v => v != LineJoinStyle.NOT_DEFINED);
            Take(line, lines, l => l.MiterLimit, (l, v) => l.MiterLimit = v, Said);
            Take(line, lines, l => l.BeginArrowheadStyle, (l, v) => l.BeginArrowheadStyle = v, v => v != LineArrowheadStyle.NOT_DEFINED);
            Take(line, lines, l => l.EndArrowheadStyle, (l, v) => l.EndArrowheadStyle = v, v => v != LineArrowheadStyle.NOT_DEFINED);
            Take(line, lines, l => l.BeginArrowheadWidth, (l, v) => l.BeginArrowheadWidth = v, v => v != LineArrowheadWidth.NOT_DEFINED);
            Take(line, lines, l => l.EndArrowheadWidth, (l, v) => l.EndArrowheadWidth = v, v => v != LineArrowheadWidth.NOT_DEFINED);
            Take(line, lines, l => l.BeginArrowheadLength, (l, v) => l.BeginArrowheadLength = v, v => v != LineArrowheadLength.NOT_DEFINED);
            Take(line, lines, l => l.EndArrowheadLength, (l, v) => l.EndArrowheadLength = v, v => v != LineArrowheadLength.NOT_DEFINED);
            clone.OwnLineFormat = line;
        }

        /// <summary>What the bases' text-frame formats say where the clone's own says nothing.</summary>
        private static void Frame(AutoShape clone, TextFrameFormat[] bases)
        {
            if (bases.Length == 0) return;
            var own = (TextFrameFormat)clone.TextFrame.TextFrameFormat;
            var formats = bases.Prepend(own).ToArray();
            Take(own, formats, f => f.MarginLeft, (f, v) => f.MarginLeft = v, Said);
            Take(own, formats, f => f.MarginRight, (f, v) => f.MarginRight = v, Said);
            Take(own, formats, f => f.MarginTop, (f, v) => f.MarginTop = v, Said);
            Take(own, formats, f => f.MarginBottom, (f, v) => f.MarginBottom = v, Said);
            Take(own, formats, f => f.WrapText, (f, v) => f.WrapText = v, Said);
            Take(own, formats, f => f.AnchoringType, (f, v) => f.AnchoringType = v, v => v != TextAnchorType.NOT_DEFINED);
            Take(own, formats, f => f.CenterText, (f, v) => f.CenterText = v, Said);
            Take(own, formats, f => f.TextVerticalType, (f, v) => f.TextVerticalType = v, v => v != TextVerticalType.NOT_DEFINED);
            Take(own, formats, f => f.AutofitType, (f, v) => f.AutofitType = v, v => v != TextAutofitType.NOT_DEFINED);
            Take(own, formats, f => f.ColumnCount, (f, v) => f.ColumnCount = v, v => v > 0);
            Take(own, formats, f => f.ColumnSpacing, (f, v) => f.ColumnSpacing = v, Said);
        }

        /// <summary>The character formats that the bases' text gives each outline level, given to
        /// the level of the clone's own text style: what the level says first, then what the
        /// style's default says, then the bases' (see <see cref="PortionFormat.Inherited"/>, where
        /// the frame's own style comes before the bases).</summary>
        private static void Characters(AutoShape clone, Shape[] bases)
        {
            TextStyle style = null;
            for (int level = 0; level < TextStyle.MaxLevelCount; ++level)
            {
                var formats = new List<(IParagraphFormat, IBasePortionFormat)>();
                foreach (var under in bases) ParagraphFormat.AddBaseText(formats, under, level);
                var given = PortionFormat.CharactersOf(formats).OfType<BasePortionFormat>().ToArray();
                if (given.Length == 0) continue;
                style ??= (TextStyle)clone.TextFrame.TextFrameFormat.TextStyle;
                var into = (BasePortionFormat)style.GetLevel(level).DefaultPortionFormat;
                var merged = new BasePortionFormat();
                foreach (var format in Enumerable.Reverse(given).Append((BasePortionFormat)style.DefaultParagraphFormat.DefaultPortionFormat).Append(into))
                    Give(format, merged);
                Give(merged, into);
            }
        }

        /// <summary>The paragraph settings that the bases' text gives each outline level, given to
        /// the level of the clone's own text style as <see cref="Characters"/> gives characters.</summary>
        private static void Paragraphs(AutoShape clone, Shape[] bases)
        {
            TextStyle style = null;
            for (int level = 0; level < TextStyle.MaxLevelCount; ++level)
            {
                var formats = new List<(IParagraphFormat Format, IBasePortionFormat)>();
                foreach (var under in bases) ParagraphFormat.AddBaseText(formats, under, level);
                var given = formats.Select(f => f.Format).OfType<ParagraphFormat>().ToArray();
                if (given.Length == 0) continue;
                style ??= (TextStyle)clone.TextFrame.TextFrameFormat.TextStyle;
                var into = (ParagraphFormat)style.GetLevel(level);
                var merged = new ParagraphFormat();
                foreach (var format in Enumerable.Reverse(given).Append((ParagraphFormat)style.DefaultParagraphFormat).Append(into))
                    format.GiveSaidTo(merged);
                merged.GiveSaidTo(into);
            }
        }

        /// <summary>Gives the target what the format says (its settings and the parts it sets),
        /// leaving the rest as it is.</summary>
        private static void Give(BasePortionFormat from, BasePortionFormat to)
        {
            from.GiveSetPartsTo(to);
            from.GiveSaidTo(to);
        }

        /// <summary>Gives the target the value of the first of the formats (nearest first, the
        /// clone's own among them) that says it, if any does.</summary>
        private static void Take<T, V>(T target, IReadOnlyList<T> formats, Func<T, V> get, Action<T, V> set, Func<V, bool> says)
        {
            if (InEffect.TryFirst(formats, get, says, out V value)) set(target, value);
        }

        private static bool Said(double value) => !double.IsNaN(value);

        private static bool Said(float value) => !float.IsNaN(value);

        private static bool Said(NullableBool value) => value != NullableBool.NOT_DEFINED;
    }
}
