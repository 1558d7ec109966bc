using System;
using System.Collections.Generic;
using System.Drawing;
using System.IO;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Export;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What every shape keeps: its frame (position, size, flips and rotation; the position, size
    /// and rotation read what the frame says and set a new frame), its name, alternative texts,
    /// hidden flag, black-and-white mode and hyperlinks, an identifier of its own, the placeholder
    /// it fills and the slide and presentation it is on. The identifier is drawn from the
    /// presentation the shape lies in (see <see cref="Deck"/>), one count for each presentation, so
    /// that it is unique there and depends on nothing done with other presentations; after a load,
    /// new shapes are numbered past the loaded ones of that presentation, and a copy draws anew in
    /// the presentation it goes to; the shape of a part made on read takes the one its holder keeps
    /// for it (see <see cref="IKeepsShapeId"/>). A shape in no presentation has none yet (0). A
    /// thumbnail is a blank bitmap of the shape's size; writing as SVG writes the model's SVG of the
    /// shape alone (see <see cref="SvgOutput"/>).
    /// </summary>
    public partial class Shape : IShape, ISlideComponent, IPresentationComponent, IHyperlinkContainer, IHeld<ShapeCollection>,
                                 IRestored, ICopied, IDrawn
    {
        private IShapeFrame frame = new ShapeFrame(0, 0, 0, 0, NullableBool.FALSE, NullableBool.FALSE, 0);
        [MadeOnRead] private ICustomData customData;
        private readonly BaseShapeLock baseLock;

        public Shape() => baseLock = new BaseShapeLock { Owner = this };

        /// <summary>A copy of the shape (see <see cref="Copying.Copy{T}(T)"/>) for the slide and
        /// presentation of the collection, in no collection yet: whatever in it named the shape's
        /// slide or presentation (its parts, a chart's user shapes, a diagram's node shapes) names
        /// the collection's, and a copy into another presentation brings what it refers to there
        /// (see <see cref="Bringing"/>). It is refused before anything is copied where its groups or
        /// diagram nodes lie deeper than a copy goes.</summary>
        internal Shape CopyFor(ShapeCollection target)
        {
            // Only a group or a diagram has anything under it to check.
            if (this is GroupShape or SmartArt.SmartArt) CheckCopyable(new IShape[] { this });
            var slide = target.Slide;
            var presentation = slide?.Presentation;
            return Copying.Copy(this, Bringing.For(this, Presentation, presentation), (Owner, null), (this.slide, slide),
                                (Presentation, presentation));
        }

        /// <summary>Refuses shapes that a copy cannot take along: a shape more levels deep in groups
        /// than a copy goes, a group that holds itself, a diagram whose nodes lie too deep.</summary>
        internal static void CheckCopyable(IEnumerable<IShape> shapes)
        {
            int depth = 0;
            foreach (var (shape, leaving) in Tree.Walk(shapes, GroupShape.ShapesOf))
                if (leaving) depth--;
                else if (++depth > Nesting.MaxDepth) throw Nesting.TooDeep(shape);
                else (shape as SmartArt.SmartArt)?.CheckCopyable();
        }

        /// <summary>Every shape of a copy has an identifier of its own. One whose original had
        /// drawn its identifier draws its own as the copy is filled, in the order the copy meets its
        /// shapes, from the presentation it goes to, so that a save of the copy writes the identifiers
        /// that later reads give; one whose original had none yet draws as that original would, when
        /// first read or put in a collection. The shape of a part made on read whose holder came
        /// along takes what the holder's copy keeps for it (the holder's copy gives it that too, as
        /// it draws it), and draws nothing; one copied without its holder (the part alone) is a shape
        /// of its own, which had an identifier where its holder kept one.</summary>
        void ICopied.Copied()
        {
            if (keeper != null && keeper.Keeps(this, out uint kept))
            {
                id = kept;
                return;
            }
            keeper = null;
            bool drawn = id != 0;
            id = 0;
            if (drawn) _ = Id;
        }

        /// <summary>Moves the count of identifiers of the shape's presentation past the loaded one,
        /// and past the one it keeps for the shape of a part it makes on read.</summary>
        void IRestored.Restored()
        {
            if (Deck is not { } deck) return;
            deck.Loaded(id);
            LoadedKept(deck);
        }

        /// <summary>The shape drew its identifier from the presentation (anew, in a copy): one that
        /// keeps an identifier for the shape of a part it makes on read draws that one right after
        /// (see <see cref="IKeepsShapeId"/>).</summary>
        private protected virtual void DrawKept(Presentation deck) { }

        /// <summary>A load read the shape: one that keeps an identifier for the shape of a part it
        /// makes on read moves the presentation's count past it.</summary>
        private protected virtual void LoadedKept(Presentation deck) { }

        public Bitmap GetThumbnail() => Thumbnail(1, 1);

        public Bitmap GetThumbnail(ShapeThumbnailBounds bounds, float scale_x, float scale_y) => Thumbnail(scale_x, scale_y);

        public void WriteAsSvg(Stream stream) => WriteAsSvg(stream, null);

        public void WriteAsSvg(Stream stream, ISVGOptions svg_options)
        {
            Drawing();
            SvgOutput.Write(stream, DrawingSize.OfShape(Width, Height, 1, 1), new IShape[] { this }, svg_options);
        }

        public void RemovePlaceholder() => Placeholder = null;

        /// <summary>Fills a new placeholder like the given one (a default one for null).</summary>
        public IPlaceholder AddPlaceholder(IPlaceholder placeholder_to_copy_from) =>
            Placeholder = Zeduva.Placeholder.Like(placeholder_to_copy_from);

        /// <summary>The shape of the layout or master whose placeholder this one fills (see
        /// <see cref="PlaceholderChain"/>), or null.</summary>
        public IShape GetBasePlaceholder() => PlaceholderChain.Base(this);

        public bool IsTextHolder => false;

        public IPlaceholder Placeholder { get; set => Parts.Store(this, ref field, value); }

        public ICustomData CustomData =>
            customData ?? Parts.Store(this, ref customData, MadeOnRead.Made(() => new CustomData { Owner = this }));

        /// <summary>The shape's custom data where it is made, else null.</summary>
        internal ICustomData OwnCustomData => customData;

        /// <summary>The frame the shape has of its own; a placeholder's may leave any of its values
        /// unsaid, or all of them (or have none), to take them from its base; an unsaid value reads
        /// NaN (a flip NOT_DEFINED), and a value set, NaN too, is said.</summary>
        public IShapeFrame RawFrame
        {
            get => Framed(frame);
            set => Reframed(value);
        }

        /// <summary>The frame in effect: for a placeholder, each value its own frame leaves unsaid
        /// is the first that its base placeholders' frames say, nearest first (see
        /// <see cref="PlaceholderChain"/>), else nothing (0, no flip); for another shape, its own.</summary>
        public IShapeFrame Frame
        {
            get => Framed(Placeholder == null || frame is not (null or ShapeFrame { IsDefined: false }) ? frame
                : ShapeFrame.Over(InEffect.Chain(frame, this, shape => shape.RawFrame)));
            set => Reframed(value);
        }

        /// <summary>The frame the shape keeps, as it is: what a group's frame says where it holds
        /// no shape.</summary>
        internal IShapeFrame KeptFrame
        {
            get => frame;
            set => Parts.Store(this, ref frame, value);
        }

        /// <summary>The frame a shape reads, given the one it keeps (or takes from its base).</summary>
        private protected virtual IShapeFrame Framed(IShapeFrame kept) => kept;

        /// <summary>Gives the shape a new frame.</summary>
        private protected virtual void Reframed(IShapeFrame value) => Parts.Store(this, ref frame, value);

        /// <summary>Gives the shape the frame that a new frame of its group scales it to.</summary>
        internal virtual void ScaledTo(IShapeFrame value) => Frame = value;

        /// <summary>Whether the shape can take the frame that its group scales it to (a table, whose
        /// lines scale with it, may not); asked of every shape before any is scaled.</summary>
        internal virtual bool ScalesTo(IShapeFrame value) => true;

        /// <summary>The shape's fill and line where they are made, read by the effective views of the
        /// placeholders that take them from this one, and given to a clone that leaves its chain
        /// (see <see cref="ChainValues"/>).</summary>
        internal FillFormat OwnFillFormat
        {
            get => fillFormat;
            set => Parts.Store(this, ref fillFormat, value);
        }

        internal LineFormat OwnLineFormat
        {
            get => lineFormat;
            set => Parts.Store(this, ref lineFormat, value);
        }

        [MadeOnRead] private LineFormat lineFormat;

        public ILineFormat LineFormat => lineFormat ?? Parts.Store(this, ref lineFormat, MadeOnRead.Made(() => new LineFormat(this)));

        [MadeOnRead] private ThreeDFormat threeDFormat;

        public IThreeDFormat ThreeDFormat =>
            threeDFormat ?? Parts.Store(this, ref threeDFormat, MadeOnRead.Made(() => new ThreeDFormat(this)));

        [MadeOnRead] private EffectFormat effectFormat;

        public IEffectFormat EffectFormat =>
            effectFormat ?? Parts.Store(this, ref effectFormat, MadeOnRead.Made(() => new EffectFormat(this)));

        [MadeOnRead] private FillFormat fillFormat;

        public IFillFormat FillFormat => fillFormat ?? Parts.Store(this, ref fillFormat, MadeOnRead.Made(() => new FillFormat(this)));

        private IHyperlink hyperlinkClick, hyperlinkMouseOver;

        /// <summary>The hyperlinks of the shape: a link to a slide is to one of the shape's
        /// presentation (see <see cref="Bringing.Linkable"/>). A link replaced or removed lets go
        /// of the sound it played, and lies with a holder that still holds it, as the store tells
        /// (see <see cref="Parts.Store"/>).</summary>
        public IHyperlink HyperlinkClick
        {
            get => hyperlinkClick;
            set => Parts.Store(this, ref hyperlinkClick, Bringing.Linkable(value, Presentation, "value"));
        }

        public IHyperlink HyperlinkMouseOver
        {
            get => hyperlinkMouseOver;
            set => Parts.Store(this, ref hyperlinkMouseOver, Bringing.Linkable(value, Presentation, "value"));
        }

        [MadeOnRead] private IHyperlinkManager hyperlinkManager;

        public IHyperlinkManager HyperlinkManager
        {
            get => hyperlinkManager ?? Parts.Store(this, ref hyperlinkManager, MadeOnRead.Made(() => new HyperlinkManager(this)));
            set => Parts.Store(this, ref hyperlinkManager, value);
        }

        public bool Hidden { get; set; }

        /// <summary>The collection that holds the shape, or null.</summary>
        [field: Link]
        [SavedAsBefore("Shape.Owner")] private ShapeCollection owner;

        /// <summary>The collection that holds the shape; a shape put in one draws its identifier, so
        /// that it keeps it when saved.</summary>
        internal ShapeCollection Owner
        {
            get => owner;
            set
            {
                owner = value;
                if (value != null) _ = Id;
            }
        }

        ShapeCollection IHeld<ShapeCollection>.Owner { get => Owner; set => Owner = value; }

        /// <summary>The shape's place in the drawing order of its collection.</summary>
        public int ZOrderPosition => Owner?.PlaceOf(this) ?? 0;

        public int ConnectionSiteCount { get; set; }

        public float Rotation
        {
            get => Frame?.Rotation ?? 0;
            [LandsAlone] set => Reframe(X, Y, Width, Height, value);
        }

        public float X
        {
            get => Frame?.X ?? 0;
            [LandsAlone] set => Reframe(value, Y, Width, Height, Rotation);
        }

        public float Y
        {
            get => Frame?.Y ?? 0;
            [LandsAlone] set => Reframe(X, value, Width, Height, Rotation);
        }

        public float Width
        {
            get => Frame?.Width ?? 0;
            [LandsAlone] set => Reframe(X, Y, value, Height, Rotation);
        }

        public float Height
        {
            get => Frame?.Height ?? 0;
            [LandsAlone] set => Reframe(X, Y, Width, value, Rotation);
        }

        public BlackWhiteMode BlackWhiteMode { get; set; } = BlackWhiteMode.NOT_DEFINED;

        /// <summary>The shape's identifier, 0 until it is first read, a save writes the shape, the
        /// shape is put in a collection while it lies in a presentation, or it comes in a copy (see
        /// <see cref="ICopied.Copied"/>); the shape of a part made on read takes the one its holder
        /// keeps for it (see <see cref="keeper"/>).</summary>
        // The two identifiers of a shape that the first form held came of one counter.
        [Drawn, SavedAsBefore("Shape.UniqueId", "Shape.OfficeInteropShapeId")] private uint id;

        /// <summary>The holder of the part made on read that the shape is made with (a chart for its
        /// user shapes, a diagram node for the shape that draws it), which keeps its identifier; null
        /// for any other shape.</summary>
        [Link] private IKeepsShapeId keeper;

        /// <summary>What holds the shape: its collection, else the holder of the part it is made
        /// with.</summary>
        internal object Holder => (object)owner ?? keeper;

        /// <summary>Takes the identifier that the holder keeps for the shape, as the shape is made
        /// and each time the holder draws it: the shape's own field holds it from the start, so that
        /// whether the shape was read changes nothing a copy of it does.</summary>
        internal void KeptBy(IKeepsShapeId holder, uint kept)
        {
            keeper = holder;
            id = kept;
        }

        /// <summary>Lets go of the holder the shape names as keeping its identifier where that
        /// holder keeps none for it.</summary>
        internal void Unkept()
        {
            if (keeper != null && !keeper.Keeps(this, out _)) keeper = null;
        }

        void IDrawn.Draw() => _ = Id;

        public uint UniqueId => Id;

        public uint OfficeInteropShapeId => Id;

        /// <summary>The identifier: the one its holder keeps for the shape of a part made on read,
        /// which draws nothing; else drawn from the shape's presentation when it has none yet, 0
        /// while the shape lies in none (it draws once it is put in one's collection, or given one).</summary>
        private uint Id
        {
            get
            {
                if (keeper != null) return id;
                if (id == 0 && Deck is { } deck)
                {
                    id = deck.DrawShapeId();
                    DrawKept(deck);
                }
                return id;
            }
        }

        /// <summary>The presentation whose count the shape's identifier is drawn from: that of the
        /// collection holding the shape (which a new shape is put in before it is given the
        /// presentation), else of its slide, else its own; null for none.</summary>
        internal Presentation Deck => (owner?.Slide?.Presentation ?? slide?.Presentation ?? Presentation) as Presentation;

        public string AlternativeText { get; set; }

        public string AlternativeTextTitle { get; set; }

        public string Name { get; set; }

        public IBaseShapeLock ShapeLock => baseLock;

        public bool IsGrouped => ParentGroup != null;

        public IGroupShape ParentGroup { get; set; }

        private IBaseSlide slide;

        public IBaseSlide Slide
        {
            get => slide;
            set
            {
                slide = value;
                Moved();
            }
        }

        /// <summary>Lets a shape that holds shapes take them along to the slide it was put on.</summary>
        protected virtual void Moved() { }

        public IPresentation Presentation { get; set; }

        public IHyperlinkContainer AsIHyperlinkContainer => this;

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;

        /// <summary>Replaces the frame with one of the given position, size and rotation, keeping the flips.</summary>
        internal void Reframe(float x, float y, float width, float height, float rotation)
        {
            var now = Frame;
            Reframed(new ShapeFrame(x, y, width, height, now?.FlipH ?? NullableBool.FALSE, now?.FlipV ?? NullableBool.FALSE, rotation));
        }

        /// <summary>A blank bitmap of the shape's size at the scale (see <see cref="DrawingSize"/>).</summary>
        private Bitmap Thumbnail(float scaleX, float scaleY)
        {
            Drawing();
            Size size = DrawingSize.OfShape(Width, Height, scaleX, scaleY);
            return new Bitmap(size.Width, size.Height);
        }

        /// <summary>Refuses to draw a shape of a presentation that holds only the document properties
        /// of the deck it was loaded from (see <see cref="Zeduva.Presentation.CheckHoldsPages()"/>).</summary>
        private void Drawing() => Zeduva.Presentation.CheckHoldsPages(Presentation ?? Slide?.Presentation);
    }

    /// <summary>
    /// What holds a part made on read that has a shape in it (a chart its user shapes, a diagram
    /// node the shape that draws it): it keeps the shape's identifier, drawn from its presentation
    /// by a change (the chart's right after its own, the node's when it is added), saved with it and
    /// drawn anew in its copy. So the shape, made on its first read and left out of the saved form
    /// while it is as made, draws nothing when read (a read draws no identifier that a later shape
    /// would miss), and the same shape made anew after a load reads what the live one read.
    /// </summary>
    internal interface IKeepsShapeId
    {
        /// <summary>Whether the shape is the one the holder keeps an identifier for (not a copy of
        /// it taken alone); that identifier, 0 while the holder lies in no presentation.</summary>
        bool Keeps(Shape shape, out uint id);
    }
}
