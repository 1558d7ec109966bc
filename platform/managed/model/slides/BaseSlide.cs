using System;
using System.Collections.Generic;
using System.Linq;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>What every slide shares. A slide is its own themeable object and slide component,
    /// and the slide of itself; two slides are equal when they are the same object. Finding a shape
    /// by its alternative text searches every shape the page holds in the order of
    /// <see cref="Tree.Shapes"/> (a group's shapes right after the group, the shapes drawn over a
    /// chart, those that draw a diagram's nodes and a summary zoom's sections right after it). A copy
    /// of a page's content holds copies of its shapes and controls.</summary>
    public partial class BaseSlide : IBaseSlide, IThemeable, ISlideComponent, IPresentationComponent
    {
        [MadeOnRead] private ICustomData customData;

        /// <summary>Joins the equally formatted runs of every text frame of the page's shapes.</summary>
        public void JoinPortionsWithSameFormatting() => JoinPortionsWithSameFormatting(Shapes);

        /// <summary>Joins the equally formatted runs of every text frame of the shapes and of the shapes
        /// in them, as the text frame walk finds them (none for no collection).</summary>
        public void JoinPortionsWithSameFormatting(IShapeCollection collection)
        {
            if (collection == null) return;
            foreach (var frame in Util.TextFrames.OfShapes(collection.Cast<IShape>()))
                frame.JoinPortionsWithSameFormatting();
        }

        public bool Equals(IBaseSlide slide) => ReferenceEquals(this, slide);

        /// <summary>The theme in effect on the page (see <see cref="Zeduva.Theme.Theme.InEffect"/>).</summary>
        public IThemeEffectiveData CreateThemeEffective() => Zeduva.Theme.Theme.InEffect(this).Effective();

        /// <summary>The first shape whose alternative text is the text, or null (also for a null text).</summary>
        public IShape FindShapeByAltText(string alt_text) =>
            alt_text == null ? null : Tree.Shapes(OwnShapes).FirstOrDefault(shape => shape.AlternativeText == alt_text);

        /// <summary>The page's shapes in order, each group followed by its own shapes: those that a
        /// change of the page places, scales or gives its deck (the shapes drawn over a chart, those
        /// that draw a diagram's nodes and a summary zoom's sections go with their chart, node and
        /// zoom). A reader takes <see cref="Tree.Shapes"/>.</summary>
        internal IEnumerable<IShape> AllShapes() => Tree.PreOrder(Shapes.Cast<IShape>(), GroupShape.ShapesOf);

        /// <summary>Refuses, before a copy of the page changes anything, a page whose shapes a copy
        /// cannot take along: a shape more levels deep in groups than a copy goes, or a group that
        /// holds itself. A page that brings other pages along checks those too.</summary>
        internal virtual void CheckCopyable() => Shape.CheckCopyable(Shapes.Cast<IShape>());

        [MadeOnRead] private IShapeCollection shapes;

        public IShapeCollection Shapes => shapes ?? Parts.Store(this, ref shapes, MadeOnRead.Made(() => new ShapeCollection(this)));

        /// <summary>The page's shapes for a change that adds to them: a collection made here is the
        /// page's own, not one made on read.</summary>
        internal ShapeCollection ShapesToChange => (ShapeCollection)((shapes ?? Parts.Store(this, ref shapes, new ShapeCollection(this))));

        /// <summary>The page's shapes, without making the collection where none is made yet.</summary>
        internal IEnumerable<IShape> OwnShapes => shapes as ShapeCollection ?? Enumerable.Empty<IShape>();

        [MadeOnRead] private IControlCollection controls;

        public IControlCollection Controls
        {
            get => controls ?? Parts.Store(this, ref controls, MadeOnRead.Made(() => new ControlCollection(this)));
            set => Parts.Store(this, ref controls, value);
        }

        public string Name { get; set; }

        public uint SlideId { get; set; }

        public ICustomData CustomData =>
            customData ?? Parts.Store(this, ref customData, MadeOnRead.Made(() => new CustomData { Owner = this }));

        /// <summary>The page's custom data where it is made, else null.</summary>
        internal ICustomData OwnCustomData => customData;

        [MadeOnRead] private Animation.AnimationTimeLine timeline;

        public IAnimationTimeLine Timeline =>
            timeline ?? Parts.Store(this, ref timeline, MadeOnRead.Made(() => new Animation.AnimationTimeLine { Owner = this }));

        /// <summary>The page of the page's header and footer manager, where its footer's and
        /// date-time's text is kept while the page holds no placeholder of the kind (see
        /// <see cref="FooterTexts"/>); a manager made on read is made only where `make` is set.
        /// Null for a page whose placeholders hold no such text.</summary>
        internal virtual HeaderFooterPage HeaderFooterTexts(bool make) => null;

        /// <summary>What follows from shapes taken off the page (each with the shapes under it): the
        /// animation of the page, and of the other pages of its presentation, no longer animates them
        /// or starts from them.</summary>
        internal void Removed(IEnumerable<IShape> shapes) => Unanimate(shapes, Presentation, timeline);

        /// <summary>The page's time line, where it is made.</summary>
        internal Animation.AnimationTimeLine MadeTimeLine => timeline;

        /// <summary>What follows from the page leaving its presentation: the presentation's pages no
        /// longer animate its shapes (its own animation goes with it as it is).</summary>
        internal void Left(IPresentation presentation)
        {
            if (shapes != null) Unanimate(shapes.Cast<IShape>(), presentation, null);
        }

        /// <summary>The shapes (with those under them) leave the animation of the presentation's
        /// pages and of the time line given: the slides name the time lines that may animate them,
        /// the layouts and masters are looked at one by one. Where none of those animates anything
        /// (most pages), what went is not gathered.</summary>
        private static void Unanimate(IEnumerable<IShape> shapes, IPresentation presentation, Animation.AnimationTimeLine own)
        {
            var deck = presentation as Presentation;
            var slides = deck?.Zeduva as SlideCollection;
            var layouts = deck?.LayoutZeduva as IList<ILayoutSlide>;
            var masters = deck?.Masters as IList<IMasterSlide>;
            if (own is not { Animates: true } && slides is not { AnimatesAny: true } && !Animate(layouts, own) && !Animate(masters, own))
                return;
            var gone = Tree.Shapes(shapes).ToHashSet<IShape>(ReferenceEqualityComparer.Instance);
            if (gone.Count == 0) return;
            own?.Removed(gone);
            if (deck == null) return;
            if (slides != null)
                foreach (var line in slides.Animating(gone))
                    if (!ReferenceEquals(line, own)) line.Removed(gone);
            Visit(layouts, gone, own);
            Visit(masters, gone, own);

            static void Visit<T>(IList<T> pages, ISet<IShape> gone, Animation.AnimationTimeLine own)
            {
                for (int i = 0, count = pages?.Count ?? 0; i < count; ++i)
                    if (pages[i] is BaseSlide { timeline: { } line } && !ReferenceEquals(line, own)) line.Removed(gone);
            }

            static bool Animate<T>(IList<T> pages, Animation.AnimationTimeLine own)
            {
                for (int i = 0, count = pages?.Count ?? 0; i < count; ++i)
                    if (pages[i] is BaseSlide { timeline: { Animates: true } line } && !ReferenceEquals(line, own)) return true;
                return false;
            }
        }

        /// <summary>What follows from paragraphs taken out of the text of a shape on the page: the
        /// animation of the page, and of the other pages of its presentation, no longer animates
        /// them. Paragraphs that no effect ever animated (a frame's text replaced) ask no page.</summary>
        internal void Removed(IReadOnlyCollection<IParagraph> paragraphs)
        {
            if (!paragraphs.Any(paragraph => paragraph is Paragraph { Animated: true })) return;
            var lines = MadeTimeLines();
            if (lines == null) return;
            var gone = paragraphs.ToHashSet<IParagraph>(ReferenceEqualityComparer.Instance);
            foreach (var line in lines) line.Removed(gone);
        }

        /// <summary>The time lines made of the page and of the other pages of its presentation, or
        /// null for none; the pages are looked at by index, and none is given a time line.</summary>
        private List<Animation.AnimationTimeLine> MadeTimeLines()
        {
            List<Animation.AnimationTimeLine> lines = timeline == null ? null : new() { timeline };
            if (Presentation is Presentation deck)
            {
                Look(deck.Zeduva as IList<ISlide>, this, ref lines);
                Look(deck.LayoutZeduva as IList<ILayoutSlide>, this, ref lines);
                Look(deck.Masters as IList<IMasterSlide>, this, ref lines);
            }
            return lines;

            static void Look<T>(IList<T> pages, BaseSlide except, ref List<Animation.AnimationTimeLine> lines)
            {
                for (int i = 0, count = pages?.Count ?? 0; i < count; ++i)
                    if (pages[i] is BaseSlide { timeline: { } line } page && !ReferenceEquals(page, except))
                        (lines ??= new()).Add(line);
            }
        }

        public BaseSlide() => ZeduvAhowTransition = new ZeduvAhow.ZeduvAhowTransition { Owner = this };

        /// <summary>The page's transition, a part of it.</summary>
        public IZeduvAhowTransition ZeduvAhowTransition { get; set => Parts.Store(this, ref field, value); }

        [MadeOnRead] private IBackground background;

        public IBackground Background => background ?? Parts.Store(this, ref background, MadeOnRead.Made(() => new Background(this)));

        private IHyperlinkQueries hyperlinkQueries;

        public IHyperlinkQueries HyperlinkQueries
        {
            get =>
                hyperlinkQueries ??
                    Parts.Store(this, ref hyperlinkQueries,
                                new HyperlinkQueries(() => Shapes.Cast<IShape>(), () => Util.TextFrames.OwnOfPage(this)) { Owner = this });
            set => Parts.Store(this, ref hyperlinkQueries, value);
        }

        /// <summary>Whether the page shows its master's shapes: the slides and layouts the model
        /// makes do (see their constructors); a load keeps what was saved.</summary>
        public bool ShowMasterShapes { get; set; }

        public IPresentation Presentation { get; set; }

        /// <summary>Gives a page that names no presentation the one it lies in, and so its shapes
        /// that name none (a group's too), as a page set up there has it.</summary>
        internal void LiesIn(IPresentation deck)
        {
            if (Presentation != null || deck == null) return;
            Presentation = deck;
            foreach (var shape in AllShapes())
                if (shape is Shape { Presentation: null } own) own.Presentation = deck;
        }

        public IThemeable AsIThemeable => this;

        public ISlideComponent AsISlideComponent => this;

        public IBaseSlide Slide => this;

        public IPresentationComponent AsIPresentationComponent => this;
    }
}
