using System.Collections.Generic;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A shape with a geometry. Its paths are what was last set (one path, a list of paths, or none
    /// for a null), and it builds one shape element per path. The style and preset type keep what
    /// was set; its adjustment values are one collection of its own, which takes the defaults of the
    /// preset type whenever the type changes. The shape is its own slide component and hyperlink
    /// container.
    /// </summary>
    public partial class GeometryShape : Shape, IShape, ISlideComponent, IPresentationComponent, IHyperlinkContainer,
                                         IGeometryShape
    {
        private List<IGeometryPath> paths = new List<IGeometryPath>();
        private AdjustValueCollection adjustments;
        private ShapeType shapeType = ShapeType.NOT_DEFINED;

        public GeometryShape() => adjustments = new AdjustValueCollection(this);

        public IGeometryPath[] GetGeometryPaths() => paths.ToArray();

        public void SetGeometryPath(IGeometryPath geometry_path) =>
            SetGeometryPaths(geometry_path == null ? null : new[] { geometry_path });

        public void SetGeometryPaths(IGeometryPath[] geometry_paths)
        {
            paths.Clear();
            if (geometry_paths != null) paths.AddRange(geometry_paths);
        }

        public IShapeElement[] CreateShapeElements()
        {
            var elements = new IShapeElement[paths.Count];
            for (int i = 0; i < elements.Length; ++i) elements[i] = new global::Zelkor.Zeduva.ShapeElement(this, paths[i]);
            return elements;
        }

        [MadeOnRead] private IShapeStyle shapeStyle;

        public IShapeStyle ShapeStyle
        {
            get => shapeStyle ?? Parts.Store(this, ref shapeStyle, MadeOnRead.Made(() => new ShapeStyle(this)));
            internal set => Parts.Store(this, ref shapeStyle, value);
        }

        public ShapeType ShapeType
        {
            get => shapeType;
            set
            {
                if (value == shapeType) return;
                shapeType = value;
                adjustments.Reset(value);
            }
        }

        public IAdjustValueCollection Adjustments => adjustments;

        /// <summary>Whether the shape was made to take the presentation's default style.</summary>
        internal bool FromTemplate { get; set; }

        public IShape AsIShape => this;
    }

    /// <summary>
    /// A drawn shape. Its shape lock and auto-shape lock are one lock object; it has a text frame
    /// of its own, whose text adding a text frame sets.
    /// </summary>
    public partial class AutoShape : GeometryShape, IAutoShape
    {
        private global::Zelkor.Zeduva.AutoShapeLock shapeLock;
        [MadeOnRead] private global::Zelkor.Zeduva.TextFrame textFrame;

        public AutoShape()
        {
            shapeLock = new global::Zelkor.Zeduva.AutoShapeLock { Owner = this };
            ShapeType = ShapeType.RECTANGLE;
        }

        /// <summary>Gives the shape a text frame with the text: one that the change sets, made as
        /// the shape's own rather than on read.</summary>
        public ITextFrame AddTextFrame(string text)
        {
            ((textFrame ?? Parts.Store(this, ref textFrame, new global::Zelkor.Zeduva.TextFrame(this)))).Text = text;
            return textFrame;
        }

        public new IAutoShapeLock ShapeLock => shapeLock;

        public IAutoShapeLock AutoShapeLock => shapeLock;

        public ITextFrame TextFrame =>
            textFrame ?? Parts.Store(this, ref textFrame, MadeOnRead.Made(() => new global::Zelkor.Zeduva.TextFrame(this)));

        /// <summary>The shape's text frame where it is made, else null.</summary>
        internal ITextFrame OwnTextFrame => textFrame;

        public bool UseBackgroundFill { get; set; }

        public bool IsTextBox { get; set; }

        public IGeometryShape AsIGeometryShape => this;
    }

    /// <summary>
    /// A connector: its two ends keep the shapes and connection sites they were attached to, and its
    /// shape lock and connector lock are one lock object. Rerouting keeps the attachments; a copy
    /// made together with the shapes it joins joins their copies.
    /// </summary>
    public partial class Connector : GeometryShape, IConnector
    {
        private global::Zelkor.Zeduva.ConnectorLock connectorLock;

        public Connector()
        {
            connectorLock = new global::Zelkor.Zeduva.ConnectorLock { Owner = this };
            ShapeType = ShapeType.BENT_CONNECTOR3;
        }

        public void Reroute() { }

        public new IConnectorLock ShapeLock => connectorLock;

        public IConnectorLock ConnectorLock => connectorLock;

        [SavedAsBefore("Connector.StartShapeConnectedTo")] private IShape startShape;
        [SavedAsBefore("Connector.EndShapeConnectedTo")] private IShape endShape;

        /// <summary>The shape the start is joined to, while it lies where the connector lies (see
        /// <see cref="Links.Read"/>): a shape taken off its page joins nothing.</summary>
        public IShape StartShapeConnectedTo
        {
            get => Links.Read(this, startShape);
            set => startShape = value;
        }

        public IShape EndShapeConnectedTo
        {
            get => Links.Read(this, endShape);
            set => endShape = value;
        }

        public uint StartShapeConnectionSiteIndex { get; set; }

        public uint EndShapeConnectionSiteIndex { get; set; }

        public IGeometryShape AsIGeometryShape => this;
    }

    /// <summary>
    /// The base of the graphic frames. Its shape lock and graphical-object lock are one lock object,
    /// which can be set.
    /// </summary>
    public partial class GraphicalObject : Shape, IShape, ISlideComponent, IPresentationComponent, IHyperlinkContainer,
                                           IGraphicalObject
    {
        public GraphicalObject() => GraphicalObjectLock = new global::Zelkor.Zeduva.GraphicalObjectLock { Owner = this };

        public new IGraphicalObjectLock ShapeLock => GraphicalObjectLock;

        public IGraphicalObjectLock GraphicalObjectLock { get; set => Parts.Store(this, ref field, value); }

        public IShape AsIShape => this;
    }
}
