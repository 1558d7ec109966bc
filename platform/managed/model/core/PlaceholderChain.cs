using System.Collections.Generic;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The one chain of placeholders that a placeholder shape takes what it does not say from: a
    /// slide's placeholder fills its layout's placeholder of the same kind and index (else the
    /// layout's first of the same kind), a layout's fills its master's of the same kind (a date,
    /// footer, slide number, header or slide image its like, any other but a title a body), and a
    /// master's fills none. The two title kinds, a title and a centred title, are one kind at both
    /// steps. The chain is looked up when read, on the page as it is then, so that it follows a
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
                    return Find(under, p => SameKind(p.Type, own.Type) && p.Index == own.Index, shape)
                        ?? Find(under, p => SameKind(p.Type, own.Type), shape);
                case LayoutSlide layout:
                    var kind = MasterKind(own.Type);
                    return Find(layout.MasterSlide as BaseSlide, p => SameKind(p.Type, kind), shape);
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

        /// <summary>Whether placeholders of the two types are of one kind: the same type, or both a
        /// title.</summary>
        internal static bool SameKind(PlaceholderType a, PlaceholderType b) => a == b || IsTitle(a) && IsTitle(b);

        private static bool IsTitle(PlaceholderType type) => type is PlaceholderType.TITLE or PlaceholderType.CENTERED_TITLE;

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
