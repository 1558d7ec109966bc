using System;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva.SmartArt
{
    /// <summary>
    /// A SmartArt diagram: a tree of nodes. Its top-level nodes are one collection that the
    /// diagram keeps; every node holds the collection of its children. The collection of all
    /// nodes is read anew each time, depth first, and what it adds or removes changes the tree.
    /// </summary>
    public partial class SmartArt
    {
        [MadeOnRead] private SmartArtNodeCollection nodes;

        public ISmartArtNodeCollection Nodes =>
            nodes ?? Parts.Store(this, ref nodes, MadeOnRead.Made(() => new SmartArtNodeCollection(this, null)));

        public ISmartArtNodeCollection AllNodes => new SmartArtNodeCollection(this);

        internal SmartArtNodeCollection TopNodes => (SmartArtNodeCollection)Nodes;

        /// <summary>The shapes made to draw the nodes made so far (none is made here).</summary>
        internal IEnumerable<IShape> DrawingShapes =>
            SmartArtNode.DrawingShapes(SmartArtNode.Made(nodes ?? Enumerable.Empty<ISmartArtNode>()));

        /// <summary>Refuses a diagram whose nodes lie more levels deep than a copy goes (the diagram
        /// is the first level).</summary>
        internal void CheckCopyable()
        {
            int depth = 1;
            foreach (var (node, leaving) in Tree.Walk<ISmartArtNode>(TopNodes, node => (node as SmartArtNode)?.Children ?? Enumerable.Empty<ISmartArtNode>()))
                if (leaving) depth--;
                else if (++depth > Nesting.MaxDepth) throw Nesting.TooDeep(node);
        }

        /// <summary>Every node of the tree, each before its children.</summary>
        internal List<ISmartArtNode> Walk() =>
            Tree.PreOrder<ISmartArtNode>(TopNodes, node => (node as SmartArtNode)?.Children ?? Enumerable.Empty<ISmartArtNode>())
                .ToList();

        public override string ToString() => $"SmartArt {Layout}";
    }

    /// <summary>
    /// The nodes of one level under one parent (a diagram's top level, or a node's children), or
    /// the view of all the nodes of a diagram. A new node is made at the end or at a position;
    /// removing takes a node out of the tree with its children.
    /// </summary>
    public partial class SmartArtNodeCollection : IHolderOf
    {
        private readonly SmartArt diagram;

        object IHolderOf.Holder => diagram;
        private readonly bool everyNode;

        public SmartArtNodeCollection() { }

        internal SmartArtNodeCollection(SmartArt diagram, SmartArtNode parent)
        {
            this.diagram = diagram;
            Parent = parent;
        }

        /// <summary>The view of all the nodes of the diagram.</summary>
        internal SmartArtNodeCollection(SmartArt diagram)
        {
            this.diagram = diagram;
            everyNode = true;
            AddRange(diagram.Walk());
        }

        internal SmartArt Diagram => diagram;

        internal SmartArtNode Parent { get; }

        /// <summary>1 at the top, one more under each node up to the top (the children of a node
        /// taken out of the tree are at level 1).</summary>
        internal int Level
        {
            get
            {
                int level = 0;
                var seen = new HashSet<SmartArtNodeCollection>(ReferenceEqualityComparer.Instance);
                for (var at = this; at != null; at = at.Parent.Home)
                {
                    if (!seen.Add(at)) throw Tree.HoldsItself(at.Parent);
                    level++;
                    if (at.Parent == null) break;
                }
                return level;
            }
        }

        public ISmartArtNode AddNode()
        {
            if (everyNode) return Refreshed(diagram.TopNodes.AddNode());
            var node = new SmartArtNode(this);
            Add(node);
            // (Called through the view of all nodes too: a change called on another object.)
            Reach.Touched(this);
            return node;
        }

        public ISmartArtNode AddNodeByPosition(int position)
        {
            if (everyNode) return Refreshed(diagram.TopNodes.AddNodeByPosition(position));
            if (position < 0 || position > Count)
                throw new ArgumentOutOfRangeException(nameof(position), position,
                                                      $"a node's position lies between 0 and {Count}");
            var node = new SmartArtNode(this);
            Insert(position, node);
            Reach.Touched(this);
            return node;
        }

        public void RemoveNode(int index)
        {
            if (index < 0 || index >= Count)
                throw new ArgumentOutOfRangeException(nameof(index), index, $"the collection holds {Count} nodes");
            RemoveNode(this[index]);
        }

        public void RemoveNode(ISmartArtNode node)
        {
            if (node == null) throw new ArgumentNullException(nameof(node));
            if (!Contains(node)) throw new ArgumentException("the node is not in this collection", nameof(node));
            if (everyNode)
            {
                node.Remove();
                Refreshed(null);
            }
            else
            {
                Remove(node);
                Reach.Touched(this);
                if (node is SmartArtNode own)
                {
                    own.Home = null;
                    own.Left(diagram);
                }
            }
        }

        private ISmartArtNode Refreshed(ISmartArtNode node)
        {
            Clear();
            AddRange(diagram.Walk());
            return node;
        }
    }

    /// <summary>
    /// One node of a diagram: its text, the shape that draws it, its children, its level (1 at the
    /// top) and its position among the nodes of its level. The shape is made on read, and takes the
    /// identifier the node keeps for it (see <see cref="IKeepsShapeId"/>).
    /// </summary>
    public partial class SmartArtNode : IKeepsShapeId, ICopied, IRestored, IUpgraded, IHolderOf
    {
        object IHolderOf.Holder => Home;

        [MadeOnRead] private ITextFrame textFrame;
        [MadeOnRead] private SmartArtShapeCollection shapes;
        [MadeOnRead] private global::Zelkor.Zeduva.FillFormat bulletFill;

        /// <summary>The identifier of the node's shape: drawn when the node is added to a diagram
        /// that lies in a presentation, and anew in a copy; 0 for a node added where none is.</summary>
        private uint shapeId;

        public SmartArtNode() { }

        internal SmartArtNode(SmartArtNodeCollection home)
        {
            Home = home;
            shapeId = Deck?.DrawShapeId() ?? 0;
        }

        /// <summary>The presentation whose count the node's shape draws from: its diagram's.</summary>
        private global::Zelkor.Zeduva.Presentation Deck => Home?.Diagram?.Deck;

        bool IKeepsShapeId.Keeps(global::Zelkor.Zeduva.Shape shape, out uint id)
        {
            id = shapeId;
            return shape != null && shapes is { Count: > 0 } && ReferenceEquals(shapes[0], shape);
        }

        void ICopied.Copied()
        {
            if (shapeId == 0) return;
            shapeId = Deck?.DrawShapeId() ?? 0;
            if (shapes is { Count: > 0 } && shapes[0] is global::Zelkor.Zeduva.Shape shape) shape.KeptBy(this, shapeId);
        }

        void IRestored.Restored() => Deck?.Loaded(shapeId);

        /// <summary>A node of a form whose nodes kept no identifier for their shape keeps the one
        /// its shape was saved with; where the form holds no shape of it (one never read), it
        /// draws one from its presentation, which its shape takes when made.</summary>
        void IUpgraded.Upgraded()
        {
            if (shapeId != 0 || Deck is not { } deck) return;
            var saved = shapes is { Count: > 0 } ? shapes[0] as global::Zelkor.Zeduva.Shape : null;
            shapeId = saved?.UniqueId is > 0 and var id ? id : deck.DrawShapeId();
            saved?.KeptBy(this, shapeId);
        }

        /// <summary>The collection the node belongs to; null once it is removed.</summary>
        [field: Link] internal SmartArtNodeCollection Home { get; set; }

        [field: MadeOnRead] internal SmartArtNodeCollection Children { get; private set => Parts.Store(this, ref field, value); }

        public ISmartArtNodeCollection ChildNodes =>
            Children ??= MadeOnRead.Made(() => new SmartArtNodeCollection(Home?.Diagram, this));

        public ITextFrame TextFrame =>
            textFrame ?? Parts.Store(this, ref textFrame, MadeOnRead.Made(() => new global::Zelkor.Zeduva.TextFrame(Home?.Diagram)));

        public ISmartArtShapeCollection Shapes
        {
            get
            {
                var diagram = Home?.Diagram;
                if (shapes == null) Parts.Store(this, ref shapes, MadeOnRead.Made(() =>
                {
                    var shape = new SmartArtShape { DrawnText = TextFrame, Slide = diagram?.Slide, Presentation = diagram?.Presentation };
                    shape.KeptBy(this, shapeId);
                    var drawing = new SmartArtShapeCollection { Owner = this };
                    drawing.Add(shape);
                    return drawing;
                }));
                // The shapes lie on the diagram's slide, wherever the diagram has gone since.
                foreach (var shape in shapes)
                    if (diagram != null && shape is global::Zelkor.Zeduva.Shape drawn &&
                        (!ReferenceEquals(drawn.Slide, diagram.Slide) || !ReferenceEquals(drawn.Presentation, diagram.Presentation)))
                    {
                        drawn.Slide = diagram.Slide;
                        drawn.Presentation = diagram.Presentation;
                    }
                return shapes;
            }
        }

        public int Level => Home?.Level ?? 0;

        public IFillFormat BulletFillFormat =>
            bulletFill ?? Parts.Store(this, ref bulletFill, MadeOnRead.Made(() => new global::Zelkor.Zeduva.FillFormat(Home?.Diagram)));

        public int Position
        {
            get => Home?.IndexOf(this) ?? -1;
            set
            {
                if (Home == null) throw new InvalidOperationException("the node was removed from its diagram");
                if (value < 0 || value >= Home.Count)
                    throw new ArgumentOutOfRangeException(nameof(value), value,
                                                          $"a node's position lies between 0 and {Home.Count - 1}");
                Home.Remove(this);
                Home.Insert(value, this);
                Reach.Touched(Home);
            }
        }

        /// <summary>Takes the node (with its children) out of its collection; false when it was out already.</summary>
        public bool Remove()
        {
            if (Home == null) return false;
            var home = Home;
            home.Remove(this);
            Home = null;
            Reach.Touched(home);
            Left(home.Diagram);
            return true;
        }

        /// <summary>What follows from the node leaving its diagram with the nodes under it: the
        /// animation of the diagram's page, and of the other pages of its presentation, no longer
        /// animates their text or the shapes that draw them. A node moved among its level stays.</summary>
        internal void Left(SmartArt diagram)
        {
            if (diagram?.Slide is not BaseSlide page) return;
            var gone = Made(new ISmartArtNode[] { this }).ToList();
            page.Removed(DrawingShapes(gone));
            page.Removed(gone.SelectMany(node => node.textFrame?.Paragraphs.Cast<IParagraph>() ?? Enumerable.Empty<IParagraph>())
                             .ToList());
        }

        /// <summary>The nodes, each before the nodes under it, as far as they are made (none is made here).</summary>
        internal static IEnumerable<SmartArtNode> Made(IEnumerable<ISmartArtNode> nodes) =>
            Tree.PreOrder(nodes, node => (node as SmartArtNode)?.Children ?? Enumerable.Empty<ISmartArtNode>())
                .OfType<SmartArtNode>();

        /// <summary>The shapes made to draw the nodes.</summary>
        internal static IEnumerable<IShape> DrawingShapes(IEnumerable<SmartArtNode> nodes) =>
            nodes.SelectMany(node => node.shapes ?? Enumerable.Empty<ISmartArtShape>()).Cast<IShape>();
    }

    /// <summary>A shape that draws a node, showing the node's text.</summary>
    public partial class SmartArtShape
    {
        /// <summary>The text the shape draws: its node's.</summary>
        [field: Link]
        internal ITextFrame DrawnText { get; set; }

        public ITextFrame TextFrame => DrawnText;
    }
}
