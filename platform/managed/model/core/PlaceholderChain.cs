using System.Collections.Generic;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The one chain of placeholders that a placeholder shape takes what it does not say from: a
    /// slide's placeholder fills its layout's placeholder of the same type and index (else the
    /// layout's first of the same type), a layout's fills its master's of the same kind (a centred
    /// title a title, a date, footer or slide number its like, any other a body), and a master's
    /// fills none. The chain is looked up when read, on the page as it is then, so that it follows a
    /// slide's new layout, a clone's layout in another presentation and a loaded deck alike. Only
    /// the shapes that lie on a page directly (not in a group) are placeholders of that page.
    /// </summary>
    internal static class PlaceholderChain
    {
        /// <summary>How many bases a chain has at most: a slide's layout and master.</summary>
        private const int MaxBases = 2;

        /// <summary>The placeholder shape that the shape's placeholder fills, or null.</summary>
        internal static Shape Base(Shape shape)
        {
            var own = shape.Placeholder;
            if (own == null || shape.ParentGroup != null) return null;
            switch (shape.Slide)
            {
                case Slide slide:
                    var under = slide.LayoutSlide as BaseSlide;
                    return Find(under, p => p.Type == own.Type && p.Index == own.Index, shape)
                        ?? Find(under, p => p.Type == own.Type, shape);
                case LayoutSlide layout:
                    var kind = MasterKind(own.Type);
                    return Find(layout.MasterSlide as BaseSlide, p => p.Type == kind, shape);
                default:
                    return null;
            }
        }

        /// <summary>The shape's base placeholders, nearest first (none for a shape that fills no
        /// placeholder).</summary>
        internal static IEnumerable<Shape> Bases(Shape shape)
        {
            var next = Base(shape);
            for (int i = 0; next != null && i < MaxBases; ++i, next = Base(next)) yield return next;
        }

        /// <summary>The type of a master's placeholder that a layout's of the type fills.</summary>
        internal static PlaceholderType MasterKind(PlaceholderType type) => type switch
        {
            PlaceholderType.TITLE or PlaceholderType.CENTERED_TITLE => PlaceholderType.TITLE,
            PlaceholderType.DATE_AND_TIME or PlaceholderType.FOOTER or PlaceholderType.SLIDE_NUMBER
                or PlaceholderType.HEADER or PlaceholderType.SLIDE_IMAGE => type,
            _ => PlaceholderType.BODY,
        };

        /// <summary>The first placeholder shape that lies on the page (the shape `besides` aside)
        /// whose placeholder matches, or null: the one lookup of a page's placeholders.</summary>
        internal static Shape Find(BaseSlide page, System.Func<IPlaceholder, bool> matches, Shape besides = null)
        {
            if (page == null) return null;
            foreach (var other in page.OwnShapes)
                if (other is Shape model && !ReferenceEquals(model, besides) && model.Placeholder is { } placeholder && matches(placeholder))
                    return model;
            return null;
        }
    }
}
